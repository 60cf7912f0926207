// The real program when things go wrong around it: no sound device, the sound device lost, and
// every kind of break request in every kind of wait. It plays on silently, or ends through its
// normal end, with status 0 and its terminal as it found it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>

#include <signal.h>

#include "services/cp437_text.h"
#include "tests/e2e/board_places.h"
#include "tests/e2e/game_session.h"
#include "tests/e2e/sound_server.h"
#include "tests/support/needed_tools.h"
#include "tests/support/tone_analysis.h"

namespace e2e {
namespace {

constexpr Rgb kLightGreen{85, 255, 85};

std::string PictureIs(GameSession& game, const char* golden) {
  return game.AwaitPicture(game.OpeningPlacement(), golden);
}

// The one line that names a sound device that did not open, with SDL's reason.
bool NamesNoSound(const std::string& output) {
  return output.starts_with("bunter-knobel: no sound: ") &&
         output.ends_with("; the sound device is tried again later\n") &&
         std::count(output.begin(), output.end(), '\n') == 1;
}

// A round's opening and first row, which ends at once in the next row's field 1 on Escape.
// `soundNamed`: the program said once that it has no sound, and nothing else.
void PlayARowAndEnd(GameSession& game, bool soundNamed = false) {
  ASSERT_TRUE(game.PointerAway());
  ASSERT_EQ(PictureIs(game, "menu/menu.png"), "");
  ASSERT_TRUE(game.Keys("F2"));
  ASSERT_EQ(PictureIs(game, "easy_round/board.png"), "");
  ASSERT_TRUE(game.Keys("1 2 4 5 3"));
  const Placement at = game.OpeningPlacement();
  // Row 1 scored, the entry asking for field 1 of row 2. The row's tones and pauses take seconds,
  // under a sanitizer on a loaded machine many more; the bound only catches a round that stalls.
  ASSERT_EQ(
      game.Await(
          [&](const XwdImage& s) {
            std::string problem = TextProblem(s, at, CountsRow(1), 36, "Farbe 5", kWhite, kPaper);
            return problem.empty() ? PieceProblem(s, at, LeftX(1), kEntryY, kEmptyField) : problem;
          },
          30s),
      "");
  ASSERT_TRUE(game.Keys("Escape"));
  EXPECT_EQ(game.Program().WaitFor(5s), 0);
  if (soundNamed) {
    EXPECT_TRUE(NamesNoSound(game.Output())) << game.Output();
  } else {
    EXPECT_EQ(game.Output(), "");
  }
}

struct SoundCase {
  const char* name;
  const char* driver;
  bool named;  // the program says that it has no sound
  friend void PrintTo(const SoundCase& c, std::ostream* out) { *out << c.name; }
};

class NoSound : public WindowTest, public testing::WithParamInterface<SoundCase> {};

TEST_P(NoSound, TheRoundLooksAndEndsTheSame) {
  GameSession game({.environment = {{"SDL_AUDIODRIVER", GetParam().driver}}, .launcher = {}});
  PlayARowAndEnd(game, GetParam().named);
}

INSTANTIATE_TEST_SUITE_P(Drivers, NoSound,
                         testing::Values(SoundCase{"NoSoundSystem", "no-such-driver", true},
                                         SoundCase{"DeviceThatPlaysNowhere", "dummy", false}),
                         [](const auto& info) { return std::string(info.param.name); });

using SoundDeviceLost = WindowTest;

// SDL's file-writing driver loses its device when a write fails, as here at the file size limit
// of 16 KiB, 0.17 s of sound: every device the program opens is lost within its first run of
// tones. SIGXFSZ is ignored, so that the failing write is all that the limit does.
TEST_F(SoundDeviceLost, TheRoundGoesOnAndEndsTheSame) {
  TemporaryDirectory files;
  const std::filesystem::path audio = files.Path() / "audio.raw";
  GameSession game(
      {.environment = {{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", audio.string()}},
       .launcher = {"sh", "-c", "trap '' XFSZ && exec prlimit --fsize=16384 -- \"$0\""},
       .terminal = false});
  PlayARowAndEnd(game);
  EXPECT_EQ(std::filesystem::file_size(audio), 16384u) << "the limit was never reached";
}

using SoundServerBack = WindowTest;

// The sound server is not there at the first tone, as while it restarts, and is there at the
// next one, a round later: the failure is named once, and the next tone sounds through it.
TEST_F(SoundServerBack, TheNextToneAfterASilenceSoundsAgain) {
  if (!test_support::NeedTools(SoundServerPrograms(SoundServerKind::PulseAudio))) return;
  TemporaryDirectory files;
  const std::filesystem::path socket = files.Path() / "native";
  std::ofstream(files.Path() / "client.conf") << "autospawn = no\n";
  GameSession game({.environment = {{"SDL_AUDIODRIVER", "pulseaudio"},
                                    {"PULSE_SERVER", "unix:" + socket.string()},
                                    {"PULSE_CLIENTCONFIG", (files.Path() / "client.conf").string()},
                                    {"XDG_RUNTIME_DIR", files.Path().string()}},
                    .launcher = {}});
  ASSERT_TRUE(game.PointerAway());
  ASSERT_EQ(PictureIs(game, "menu/menu.png"), "");
  // The round's opening tones (F2's 100 Hz, then 300, 110, 120, 130 and 140 Hz) find no server,
  // and the opening ends with the prompt for field 1.
  const Placement at = game.OpeningPlacement();
  auto awaitPrompt = [&] {
    return game.Await(
        [&](const XwdImage& s) {
          return TextProblem(s, at, 25, 5, services::Cp437("Welche Farbe für Feld 1 ?"), kWhite,
                             kPaper);
        },
        20s);
  };
  ASSERT_TRUE(game.Keys("F2"));
  ASSERT_EQ(awaitPrompt(), "");
  ASSERT_EQ(game.Await([&](const XwdImage&) {
    return NamesNoSound(game.Output()) ? "" : "no word of the sound: " + game.Output();
  }),
            "");
  SoundServer server(SoundServerKind::PulseAudio);
  const std::string address = *server.Environment().at("PULSE_SERVER");
  std::filesystem::create_symlink(address.substr(std::string_view("unix:").size()), socket);
  server.Record(game.Audio());
  // F10's reveal and its pause of 3 s outlast the back-off after the last failure (at most 2 s,
  // after the first at 1 s); the next round's opening tones all sound through the server.
  ASSERT_TRUE(game.Keys("F10"));
  // The reveal and its pause take seconds, under a sanitizer many more.
  ASSERT_EQ(game.AwaitPicture(at, "menu/menu.png", 30s), "");
  ASSERT_TRUE(game.Keys("F2"));
  ASSERT_EQ(awaitPrompt(), "");
  const double opening[] = {100, 300, 110, 120, 130, 140};
  std::vector<double> heard;
  for (const Clock::time_point end = Clock::now() + 5s;
       Clock::now() < end && heard.size() < std::size(opening); std::this_thread::sleep_for(50ms)) {
    heard.clear();
    for (const test_support::HeardRun& run : test_support::HeardRuns(game.Audio().Samples()))
      for (const test_support::HeardTone& tone : run.tones) heard.push_back(tone.hertz);
  }
  ASSERT_EQ(heard.size(), std::size(opening));
  for (std::size_t i = 0; i < heard.size(); ++i) EXPECT_NEAR(heard[i], opening[i], 1) << i;
  ASSERT_TRUE(game.Keys("Escape"));
  EXPECT_EQ(game.Program().WaitFor(5s), 0);
  EXPECT_TRUE(NamesNoSound(game.Output())) << game.Output();
}

enum class Situation { Menu, Pause, Tone, Entry };
enum class Request { Sigint, Sigterm, CloseButton, CtrlCTyped };

struct BreakCase {
  const char* name;
  Situation situation;
  Request request;
  friend void PrintTo(const BreakCase& c, std::ostream* out) { *out << c.name; }
};

class BreakRequest : public WindowTest, public testing::WithParamInterface<BreakCase> {};

// Brings the program into the situation.
void Reach(GameSession& game, Situation situation) {
  const Placement at = game.OpeningPlacement();
  EXPECT_TRUE(game.PointerAway());
  EXPECT_EQ(PictureIs(game, "menu/menu.png"), "");
  switch (situation) {
    case Situation::Menu:
      return;
    case Situation::Pause:
      // F10 in the menu: the reveal's message, then a pause of 3 s before its dots.
      EXPECT_TRUE(game.Keys("F10"));
      EXPECT_EQ(game.Await([&](const XwdImage& s) {
        return TextProblem(s, at, 20, 5, services::Cp437("  DAS WÄRE ES GEWESEN !   "), kLightGreen,
                           kPaper);
      }),
                "");
      return;
    case Situation::Tone:
      // F2 in the menu sounds 100 Hz for 2 ticks: the request comes as soon as it is heard.
      EXPECT_TRUE(game.Keys("F2"));
      for (const Clock::time_point end = Clock::now() + 5s; Clock::now() < end;
           std::this_thread::sleep_for(2ms)) {
        const auto samples = game.Audio().Samples();
        if (std::any_of(samples.begin(), samples.end(), [](auto s) { return s != 0; })) break;
      }
      return;
    case Situation::Entry:
      EXPECT_TRUE(game.Keys("F2"));
      EXPECT_EQ(PictureIs(game, "easy_round/board.png"), "");
      return;
  }
}

TEST_P(BreakRequest, EndsThroughTheNormalEndAndLeavesTheTerminalAsItWas) {
  GameSession game({.environment = {}, .launcher = {}, .terminal = true});
  Reach(game, GetParam().situation);
  if (HasFailure()) return;
  switch (GetParam().request) {
    case Request::Sigint:
      game.Program().Signal(SIGINT);
      break;
    case Request::Sigterm:
      game.Program().Signal(SIGTERM);
      break;
    case Request::CloseButton:
      ASSERT_TRUE(RequestClose(game.DisplayName(), game.Window()));
      break;
    case Request::CtrlCTyped:
      game.Terminal().Type("\x03");
      break;
  }
  // Only a liveness bound: a program that does not end is the fault here. That the end comes
  // within a tick after the queued tones is checked in virtual time (the break_request scenario).
  EXPECT_EQ(game.Program().WaitFor(10s), 0) << "it wrote: " << game.Output();
  // The terminal echoes a typed Ctrl+C itself; the program writes nothing.
  EXPECT_EQ(game.Output(), GetParam().request == Request::CtrlCTyped ? "^C" : "");
  EXPECT_TRUE(SameSettings(game.Terminal().Settings(), game.Terminal().SettingsAtStart()));
  if (GetParam().situation == Situation::Tone) {
    // The tone sounded to its end, and nothing after it.
    std::string problem;
    for (const Clock::time_point end = Clock::now() + 2s; Clock::now() < end;
         std::this_thread::sleep_for(50ms)) {
      problem =
          test_support::ToneProblem(test_support::HeardRuns(game.Audio().Samples()), {{{100, 2}}});
      if (problem.empty()) break;
    }
    EXPECT_EQ(problem, "");
  }
}

std::vector<BreakCase> EveryCase() {
  const std::pair<const char*, Situation> situations[] = {{"InTheMenu", Situation::Menu},
                                                          {"DuringAPause", Situation::Pause},
                                                          {"DuringATone", Situation::Tone},
                                                          {"InTheGuessEntry", Situation::Entry}};
  const std::pair<const char*, Request> requests[] = {{"Sigint", Request::Sigint},
                                                      {"Sigterm", Request::Sigterm},
                                                      {"CloseButton", Request::CloseButton},
                                                      {"CtrlCTyped", Request::CtrlCTyped}};
  static std::vector<std::string> names;
  std::vector<BreakCase> cases;
  for (const auto& [situationName, situation] : situations) {
    for (const auto& [requestName, request] : requests) {
      names.push_back(std::string(requestName) + situationName);
      cases.push_back({nullptr, situation, request});
    }
  }
  for (std::size_t i = 0; i < cases.size(); ++i) cases[i].name = names[i].c_str();
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryWayInEveryWait, BreakRequest, testing::ValuesIn(EveryCase()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
