// The real program's command line: help, version and every wrong command line answer at once and
// open nothing (no window, no sound device, no settings, no recording); a recording is made new
// or replaced only when asked, is there for the runner even where no display can be shown, and
// one that cannot be made or written is said, also to a second user; a failure outside the game
// is one line and a status, never an abort.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/sim/script.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/read_only_folder.h"
#include "tests/support/second_user.h"

namespace e2e {
namespace {
namespace fs = std::filesystem;

const std::string kHint = "Try 'bunter-knobel --help' for more information.\n";

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
constexpr bool kSanitized = __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) ||
                            __has_feature(memory_sanitizer);
#else
constexpr bool kSanitized = false;
#endif

// The program without a display, with a sound driver that writes what it plays into a file of
// `files` and its settings in another: what it did with them shows there. The words of `runner`
// go ahead of it (another user's, a limit's), and `more` changes its environment further.
PrintRun RunProgram(const TemporaryDirectory& files, const std::vector<std::string>& arguments,
                    const std::vector<std::string>& runner = {},
                    const EnvironmentChanges& more = {}) {
  EnvironmentChanges environment = ProgramEnvironment();
  environment.merge(EnvironmentChanges{{"DISPLAY", std::nullopt},
                                       {"WAYLAND_DISPLAY", std::nullopt},
                                       {"SDL_VIDEODRIVER", std::nullopt},
                                       {"SDL_AUDIODRIVER", "disk"},
                                       {"SDL_DISKAUDIOFILE", (files.Path() / "audio.raw").string()},
                                       {"XDG_CONFIG_HOME", (files.Path() / "config").string()}});
  for (const auto& [name, value] : more) environment[name] = value;
  std::vector<std::string> command = runner;
  command.push_back(ProgramUnderTest());
  command.insert(command.end(), arguments.begin(), arguments.end());
  return RunPrinting(command, environment, files.Path());
}

// Nothing but the two files of the standard streams, and what the test put there.
void ExpectNothingOpened(const TemporaryDirectory& files, const std::string& output) {
  EXPECT_EQ(output.find("Nur für VGA-Grafik-Karte"), std::string::npos) << "the game started";
  for (const auto& entry : fs::directory_iterator(files.Path())) {
    const std::string name = entry.path().filename();
    EXPECT_TRUE(name == "stdout" || name == "stderr" || name == "old.knobel") << name;
  }
}

// A recording into `file` is refused before the game starts, with --force or without: the file
// and the system's `reason` in one line, status 2, nothing opened. The program is run by the
// words of `runner` where given (as another user).
void ExpectRecordingRefused(const fs::path& file, const std::string& reason,
                            const std::vector<std::string>& runner = {}) {
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--record", file.string()},
        {"--record", file.string(), "--force"}}) {
    SCOPED_TRACE(arguments.size() == 3 ? "with --force" : "without --force");
    TemporaryDirectory files;
    const PrintRun refused = RunProgram(files, arguments, runner);
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.output, "");
    EXPECT_EQ(refused.errors, "bunter-knobel: " + file.string() + ": " + reason + "\n");
    ExpectNothingOpened(files, refused.output);
  }
}

TEST(CommandLine, HelpAndVersionAnswerOnStandardOutputAndOpenNothing) {
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--help"},
                                                    {"--version"},
                                                    {"--fullscreen", "--help"},
                                                    {"--language=en", "--help"}}) {
    TemporaryDirectory files;
    const PrintRun run = RunProgram(files, arguments);
    EXPECT_EQ(run.status, 0) << arguments[0];
    EXPECT_EQ(run.errors, "");
    if (arguments.back() == "--version") {
      EXPECT_EQ(run.output, "bunter-knobel (BUNTER KNOBEL) 1.0\n");
    } else if (arguments[0] == "--language=en") {
      EXPECT_TRUE(run.output.starts_with("Usage: bunter-knobel [OPTION]...\n")) << run.output;
      EXPECT_NE(run.output.find("  --record FILE "), std::string::npos);
    } else {
      // German, the game's language, unless chosen otherwise.
      EXPECT_TRUE(run.output.starts_with("Aufruf: bunter-knobel [OPTION]...\n")) << run.output;
      EXPECT_NE(run.output.find("  --record DATEI "), std::string::npos);
    }
    ExpectNothingOpened(files, run.output);
  }
}

TEST(CommandLine, AWrongCommandLineIsOneLineAndAHintOnStandardErrorWithStatus2) {
  const struct {
    std::vector<std::string> arguments;
    std::string line;
  } cases[] = {
      {{"--bogus"}, "unknown option '--bogus'\n"},
      {{"--scale"}, "option '--scale' needs a value\n"},
      {{"--scale", "zwei"}, "invalid scale 'zwei': a whole number of at least 1\n"},
      {{"--window=1"}, "option '--window' takes no value\n"},
      {{"--force"}, "option '--force' goes only with '--record'\n"},
      {{"extra"}, "unexpected argument 'extra'\n"},
      {{"--code", "12"}, "invalid code number '12': a number from 100000 to 474999\n"},
      {{"--code=einhundert"}, "invalid code number 'einhundert': a number from 100000 to 474999\n"},
  };
  for (const auto& c : cases) {
    TemporaryDirectory files;
    const PrintRun run = RunProgram(files, c.arguments);
    EXPECT_EQ(run.status, 2) << c.line;
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.errors, "bunter-knobel: " + c.line + kHint);
    ExpectNothingOpened(files, run.output);
  }
}

TEST(CommandLine, ARecordingNeverReplacesAFileUnlessForced) {
  TemporaryDirectory files;
  const fs::path old = files.Path() / "old.knobel";
  std::ofstream(old) << "key F2\n";
  const PrintRun refused = RunProgram(files, {"--record", old.string()});
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.output, "");
  EXPECT_EQ(refused.errors,
            "bunter-knobel: " + old.string() + ": File exists (give --force to replace it)\n");
  EXPECT_EQ(Contents(old), "key F2\n");
  ExpectNothingOpened(files, refused.output);

  // Forced, the game runs where no display can be shown: the message, three seconds, the end,
  // all of it in the recording.
  const PrintRun forced = RunProgram(files, {"--record", old.string(), "--force"});
  EXPECT_EQ(forced.status, 0);
  EXPECT_EQ(forced.output, "Nur für VGA-Grafik-Karte\n");
  EXPECT_EQ(forced.errors, "");
  const std::string recording = Contents(old);
  EXPECT_TRUE(recording.starts_with("format " + std::to_string(platform::sim::kNewestFormat) +
                                    "\n# BUNTER KNOBEL, a session as it was played"))
      << recording;
  for (std::string_view line :
       {"\nclock ", "\ndisplay none\n", "\nmouse none\n", "\naudio present\n",
        "\tprint 1 1 Nur für VGA-Grafik-Karte\n", "\tend\n"})
    EXPECT_NE(recording.find(line), std::string::npos) << line << " in " << recording;
}

// A recording that cannot be made is refused before the game starts; one that stops being
// written (a full disk) is said once, and the game plays on to its end, whose status says that
// the recording is not whole.
TEST(CommandLine, ARecordingThatCannotBeWrittenIsSaidOnceWhileTheGamePlaysOn) {
  TemporaryDirectory files;
  const PrintRun full = RunProgram(files, {"--record", "/dev/full", "--force"});
  EXPECT_EQ(full.status, 3);
  EXPECT_EQ(full.output, "Nur für VGA-Grafik-Karte\n");
  EXPECT_EQ(full.errors,
            "bunter-knobel: /dev/full: No space left on device; the recording stops here, the "
            "game plays on\n");

  auto readOnly = test_support::ReadOnlyFolder::Make();
  if (!readOnly) GTEST_SKIP() << "root may not mount a read-only folder here";
  ExpectRecordingRefused(readOnly->Path() / "session.knobel", readOnly->Reason());
}

// A place that cannot even be looked at, as a folder closed to the user or here a loop of links,
// which stops root as well, is refused as any other: one line and status 2.
TEST(CommandLine, ARecordingWherePathCannotBeLookedAtIsRefusedWithStatus2) {
  TemporaryDirectory place;
  fs::create_directory_symlink("loop", place.Path() / "loop");
  ExpectRecordingRefused(place.Path() / "loop" / "session.knobel", std::strerror(ELOOP));
}

// As a second user, into a folder of another user's that it may not look into, or may look into
// but not write: refused as any other place, one line and status 2, never an abort.
TEST(CommandLine, ARecordingIntoAnotherUsersFolderIsRefusedWithStatus2) {
  const auto user = test_support::FindSecondUser();
  if (!user) GTEST_SKIP() << "only root can become a second user";
  for (const mode_t mode : {0700, 0755}) {
    SCOPED_TRACE(testing::Message() << "a folder of mode " << std::oct << mode);
    TemporaryDirectory place;
    ASSERT_EQ(chmod(place.Path().c_str(), mode), 0);
    ExpectRecordingRefused(place.Path() / "session.knobel", std::strerror(EACCES), user->Runner());
    EXPECT_TRUE(fs::is_empty(place.Path()));
  }
}

// A failure outside the game's own reports, here memory that runs out while a history too large
// for the address space allowed is read, is said in one line with status 1, never an abort.
TEST(CommandLine, AFailureOutsideTheGameIsOneLineWithStatus1) {
  if (kSanitized) GTEST_SKIP() << "a sanitizer's shadow memory needs more address space";
  TemporaryDirectory files;
  fs::create_directories(files.Path() / "state" / "bunter-knobel");
  {
    std::ofstream history(files.Path() / "state" / "bunter-knobel" / "history", std::ios::binary);
    const std::string garbled(99, 'x');
    for (int line = 0; line < 630'000; ++line) history << garbled << '\n';
  }
  const EnvironmentChanges state{{"XDG_STATE_HOME", (files.Path() / "state").string()}};
  // The program starts in about 25 MiB of address space; it holds the history twice while it
  // reads it.
  const std::vector<std::string> limit = {"prlimit", "--as=" + std::to_string(80 << 20), "--"};
  const PrintRun failed = RunProgram(files, {"--stats"}, limit, state);
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(failed.output, "");
  EXPECT_EQ(failed.errors, "bunter-knobel: out of memory\n");
  // Without the limit the same history is read: the failure was the memory's.
  const PrintRun read = RunProgram(files, {"--stats"}, {}, state);
  EXPECT_EQ(read.status, 0);
  EXPECT_TRUE(
      read.errors.ends_with(": 630000 lines skipped, torn or garbled (the first is line 1)\n"))
      << read.errors;
}

}  // namespace
}  // namespace e2e
