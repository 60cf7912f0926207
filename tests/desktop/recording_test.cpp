// A session recorded while it runs and replayed by the headless runner gives the same session:
// every scenario is played on the simulated platform through the recorder, and its recording
// replayed must give the same tones, happenings and pictures as the scenario itself; and a
// session whose drawing takes ticks replays to the same ticks as it ran.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>

#include "desktop/recording_platform.h"
#include "platform/sim/log_rows.h"
#include "platform/sim/script_recorder.h"
#include "services/text.h"
#include "shell/program.h"
#include "tests/support/noted_rows.h"
#include "tests/support/scenarios.h"
#include "tools/sim_runner.h"

namespace {
using platform::Cycles;
using platform::sim::Action;
using platform::sim::Script;
using platform::sim::SimPlatform;

// Passes every call on to `inner`, and notes the point among the game's readings of the clock
// and looks for input at which the scenario's platform took each snapshot.
class SnapshotPoints final : public platform::Platform {
 public:
  SnapshotPoints(platform::Platform& inner, const SimPlatform& sim, const Script& scenario)
      : inner_(inner), sim_(sim), scenario_(scenario) {}

  void Connect(platform::InputSink& sink) override { inner_.Connect(sink); }
  Cycles Now() override {
    ++readings_;
    looks_ = 0;
    return inner_.Now();
  }
  void WaitForEvent(Cycles deadline) override {
    Look([&] { inner_.WaitForEvent(deadline); });
  }
  void PumpEvents() override {
    Look([&] { inner_.PumpEvents(); });
  }
  bool IsVgaDisplay() override { return inner_.IsVgaDisplay(); }
  void ShowDisplay(const platform::Display& display) override { inner_.ShowDisplay(display); }
  void PlayTone(const platform::Tone& tone) override { inner_.PlayTone(tone); }
  void StopTones(Cycles at) override { inner_.StopTones(at); }
  platform::MouseState Mouse() override {
    platform::MouseState state;
    Look([&] { state = inner_.Mouse(); });
    return state;
  }
  void SetPointerVisible(bool visible) override { inner_.SetPointerVisible(visible); }
  void ConfinePointer(platform::PointerBounds bounds) override { inner_.ConfinePointer(bounds); }
  void ModeSelected(int mode) override { inner_.ModeSelected(mode); }
  void TextPrinted(int row, int column, std::string_view cp437) override {
    inner_.TextPrinted(row, column, cp437);
  }
  void ErrorReported(int number, std::string_view place) override {
    inner_.ErrorReported(number, place);
  }
  void Ended() override { inner_.Ended(); }

  // The scenario's snapshots at the points where they were taken.
  const std::vector<Action>& Snapshots() const { return snapshots_; }
  std::size_t Readings() const { return readings_; }

 private:
  template <typename Call>
  void Look(Call call) {
    ++looks_;
    call();
    for (const Action& action : scenario_.actions) {
      const bool taken =
          action.kind == Action::Kind::Snap
              ? sim_.Snapshots().contains(action.file)
              : action.kind == Action::Kind::Text && sim_.TextScreens().contains(action.file);
      if (taken && std::ranges::none_of(snapshots_,
                                        [&](const Action& a) { return a.file == action.file; })) {
        Action at = action;
        at.readings = readings_;
        at.look = looks_;
        snapshots_.push_back(at);
      }
    }
  }

  platform::Platform& inner_;
  const SimPlatform& sim_;
  const Script& scenario_;
  std::size_t readings_ = 0;
  int looks_ = 0;
  std::vector<Action> snapshots_;
};

// Passes every call on to a simulated platform whose drawing takes time: each pump of events
// while the game draws moves the clock on by `drawing`, as on a slow machine.
class SlowDrawing final : public platform::Platform {
 public:
  SlowDrawing(SimPlatform& sim, Cycles drawing) : sim_(sim), drawing_(drawing) {}

  void Connect(platform::InputSink& sink) override { sim_.Connect(sink); }
  Cycles Now() override { return sim_.Now() + late_; }
  void WaitForEvent(Cycles deadline) override {
    sim_.WaitForEvent(deadline == platform::kNoDeadline ? deadline
                                                        : std::max(deadline - late_, Cycles(0)));
  }
  void PumpEvents() override {
    late_ += drawing_;
    sim_.PumpEvents();
  }
  bool IsVgaDisplay() override { return sim_.IsVgaDisplay(); }
  void ShowDisplay(const platform::Display& display) override { sim_.ShowDisplay(display); }
  void PlayTone(const platform::Tone& tone) override { sim_.PlayTone(tone); }
  void StopTones(Cycles at) override { sim_.StopTones(at); }
  platform::MouseState Mouse() override { return sim_.Mouse(); }
  void SetPointerVisible(bool visible) override { sim_.SetPointerVisible(visible); }
  void ConfinePointer(platform::PointerBounds bounds) override { sim_.ConfinePointer(bounds); }
  void ErrorReported(int number, std::string_view place) override {
    sim_.ErrorReported(number, place);
  }

 private:
  SimPlatform& sim_;
  Cycles drawing_;
  Cycles late_ = 0;  // how far the clock is ahead of the simulation's
};

struct Recorded {
  std::string recording;          // the whole text
  std::vector<Action> snapshots;  // the scenario's, placed as the recording places its actions
};

// The script's run as the desktop records it; `drawing`: as for SlowDrawing.
Recorded Record(const Script& script, Cycles drawing = 0) {
  Recorded recorded;
  std::size_t readings = 0;
  {
    // The language as the desktop chooses it: at the start, then as the player changes it.
    services::ChooseLanguage(*services::LanguageOf(script.settings.language));
    desktop::RecordingPlatform* recordingOf = nullptr;
    SimPlatform sim(script, [&recordingOf](const std::string& code) {
      services::ChooseLanguage(*services::LanguageOf(code));
      recordingOf->LanguageChosen(code);
    });
    SlowDrawing slow(sim, drawing);
    platform::sim::ScriptRecorder recorder([&recorded](std::string_view line) {
      recorded.recording += line;
      recorded.recording += '\n';
    });
    desktop::RecordingPlatform recording(slow, recorder, script.settings.audio);
    recordingOf = &recording;
    SnapshotPoints game(recording, sim, script);
    try {
      shell::RunProgram(game);
    } catch (const platform::sim::ScriptFinished&) {
    }
    recorded.snapshots = game.Snapshots();
    readings = game.Readings();
  }
  // Those the scenario takes after the program's end come after everything.
  for (const Action& action : script.actions) {
    if ((action.kind == Action::Kind::Snap || action.kind == Action::Kind::Text) &&
        std::ranges::none_of(recorded.snapshots,
                             [&](const Action& a) { return a.file == action.file; })) {
      recorded.snapshots.push_back(action);
      recorded.snapshots.back().readings = readings;
      recorded.snapshots.back().look = std::numeric_limits<int>::max();
    }
  }
  return recorded;
}

// The replay with the snapshots put in where they were taken, after the input that came then.
Script WithSnapshots(Script replay, const std::vector<Action>& snapshots) {
  for (const Action& snapshot : snapshots) {
    const auto after =
        std::upper_bound(replay.actions.begin(), replay.actions.end(), snapshot,
                         [](const Action& a, const Action& b) {
                           return std::pair(a.readings, a.look) < std::pair(b.readings, b.look);
                         });
    replay.actions.insert(after, snapshot);
  }
  return replay;
}

Script Scenario(const std::string& name) {
  return platform::sim::ParseScript(
      test_support::ReadFile(test_support::kScenarios / name / "script.knobel"));
}

class RecordedScenario : public ::testing::TestWithParam<std::string> {};

TEST_P(RecordedScenario, ReplaysAsItRan) {
  const Script scenario = Scenario(GetParam());
  const tools::SimRun original = tools::RunScript(scenario);
  const Recorded recorded = Record(scenario);
  SCOPED_TRACE(recorded.recording);
  const Script replayScript = platform::sim::ParseScript(recorded.recording);
  EXPECT_EQ(replayScript.format, platform::sim::kNewestFormat);
  const tools::SimRun replay = tools::RunScript(WithSnapshots(replayScript, recorded.snapshots));

  EXPECT_EQ(replay.programEnded, original.programEnded);
  EXPECT_EQ(replay.exitStatus, original.exitStatus);
  const std::string tones = tools::TonesTable(*replay.platform);
  EXPECT_EQ(tones, tools::TonesTable(*original.platform));
  const std::string events = tools::EventsTable(*replay.platform);
  EXPECT_EQ(events, tools::EventsTable(*original.platform));
  // What the recording noted of the session is what the replay logs.
  if (scenario.settings.audio) {
    EXPECT_EQ(test_support::NotedTones(recorded.recording), tones);
  }
  EXPECT_EQ(test_support::NotedEvents(recorded.recording), events);

  const auto& pictures = original.platform->Snapshots();
  ASSERT_EQ(replay.platform->Snapshots().size(), pictures.size());
  for (const auto& [file, display] : replay.platform->Snapshots()) {
    const platform::Display& expected = pictures.at(file);
    EXPECT_EQ(display.pixels, expected.pixels) << file;
    EXPECT_EQ(display.palette, expected.palette) << file;
  }
  EXPECT_EQ(replay.platform->TextScreens(), original.platform->TextScreens());
}

INSTANTIATE_TEST_SUITE_P(All, RecordedScenario, ::testing::ValuesIn(test_support::ScenarioNames()),
                         [](const auto& info) { return info.param; });

// Drawing that takes a tick in every few looks for input, as under ThreadSanitizer: the game's
// later deadlines move with it, and the replay still gives every text and tone at the tick of
// the session.
TEST(RecordedSession, ReplaysToTheSameTicksWhenDrawingTakesTicks) {
  for (const std::string name : {"win_in_row_4", "loss", "clicks_on_pegs"}) {
    SCOPED_TRACE(name);
    const Script scenario = Scenario(name);
    const Recorded recorded = Record(scenario, platform::kCyclesPerTick / 16);
    const tools::SimRun replay = tools::RunScript(platform::sim::ParseScript(recorded.recording));
    const std::string events = tools::EventsTable(*replay.platform);
    EXPECT_EQ(events, test_support::NotedEvents(recorded.recording));
    EXPECT_EQ(tools::TonesTable(*replay.platform), test_support::NotedTones(recorded.recording));
    // The slow session differs from the scenario's own run: the drawing's time shows.
    EXPECT_NE(events, tools::EventsTable(*tools::RunScript(scenario).platform));
  }
}

// A menu left alone for two days, then a round: the recording's one long step replays, and
// the replay gives every text and tone of the session at its tick.
TEST(RecordedSession, ReplaysAfterTwoDaysOfIdleMenu) {
  const Script scenario =
      platform::sim::ParseScript("clock 36000\nwait 172800\nkey F2\nwait 3\ntype 12345\nwait 4\n");
  const tools::SimRun original = tools::RunScript(scenario);
  const Recorded recorded = Record(scenario);
  SCOPED_TRACE(recorded.recording);
  const tools::SimRun replay = tools::RunScript(platform::sim::ParseScript(recorded.recording));
  const std::string events = tools::EventsTable(*replay.platform);
  EXPECT_EQ(events, tools::EventsTable(*original.platform));
  EXPECT_EQ(tools::TonesTable(*replay.platform), tools::TonesTable(*original.platform));
  // The round was played: its first row was scored after the two days.
  EXPECT_NE(events.find("Farbe"), std::string::npos);
}

}  // namespace
