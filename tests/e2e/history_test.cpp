// The history of finished rounds made by real rounds of the real program under Xvfb, and
// --stats over it: as written, and with a torn last line; --import-history merging a saved
// history into it; and a history that cannot take its line while the round ends, which holds
// neither the picture nor the round's line.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "analysis/calendar.h"
#include "analysis/code_number.h"
#include "history/line.h"
#include "tests/e2e/easy_round.h"
#include "tests/e2e/game_session.h"
#include "tests/support/time_zone.h"

namespace e2e {
namespace {
namespace fs = std::filesystem;

// A last piece without a line break still counts as a line, while a closing line break adds no
// empty one: "a\nb" and "a\nb\n" both give two lines. Empty text gives none.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string StatsLine(const std::string& level, const std::vector<std::string>& cells) {
  std::string line = level;
  for (const std::string& cell : cells) line += "\t" + cell;
  return line;
}

using History = WindowTest;

// A run with `arguments` and the history folder `state`: one round on the level of `key`,
// revealed by F10 on its `board`, then the program ended by Escape in the menu.
void PlayARevealedRound(const fs::path& state, const std::vector<std::string>& arguments,
                        const char* key, const char* board) {
  GameSession game({.environment = {{"XDG_STATE_HOME", state.string()}}, .arguments = arguments});
  const Placement at = game.OpeningPlacement();
  ASSERT_TRUE(game.PointerAway());
  ASSERT_EQ(game.AwaitPicture(at, "menu/menu.png", 8s), "");
  ASSERT_TRUE(game.Keys(key));
  ASSERT_EQ(game.AwaitPicture(at, board, 8s), "");
  ASSERT_TRUE(game.Keys("F10"));
  ASSERT_EQ(game.AwaitPicture(at, "menu/menu.png", 8s), "");
  ASSERT_TRUE(game.Keys("Escape"));
  EXPECT_EQ(game.Program().WaitFor(5s), 0);
}

// Three rounds: LEICHT played to a win, LEICHT revealed by F10 after a row, SCHWER revealed by
// F10 on its board before any row; then a fourth left by Escape, which is no finished round.
TEST_F(History, RealRoundsGoIntoTheHistoryAndStatsCountsThem) {
  TemporaryDirectory state;
  GameSession game({.environment = {{"XDG_STATE_HOME", state.Path().string()}}});
  const Placement at = game.OpeningPlacement();
  auto awaitPicture = [&](const char* golden) { return game.AwaitPicture(at, golden, 8s); };
  ASSERT_TRUE(game.PointerAway());
  ASSERT_EQ(awaitPicture("menu/menu.png"), "");
  ASSERT_TRUE(game.Keys("F2"));
  ASSERT_EQ(awaitPicture("easy_round/board.png"), "");
  std::vector<Guess> played;
  const EasyWin win =
      PlayToTheCode(game, at, NextGuess(EasyCodes()),
                    {.enter =
                         [&](int, const Guess& guess) {
                           played.push_back(guess);
                           return game.Keys(KeysOf(guess, false));
                         },
                     .missed =
                         [&](int, const Guess& guess, int) {
                           // The next row's prompt comes after the result's pause.
                           return game.Await([&](const XwdImage& s) -> std::string {
                             return PegRowProblem(s, at, kEntryY, kLeftXs, guess).empty()
                                        ? "entry row not cleared"
                                        : "";
                           });
                         }});
  ASSERT_EQ(win.problem, "");
  ASSERT_EQ(awaitPicture("menu/menu.png"), "");

  ASSERT_TRUE(game.Keys("F2"));
  ASSERT_EQ(awaitPicture("easy_round/board.png"), "");
  ASSERT_TRUE(game.Keys(KeysOf({1, 2, 3, 4, 5}, false)));
  ASSERT_EQ(game.Await([&](const XwdImage& s) { return ShownPos(s, at, 1) ? "" : "no counts"; }),
            "");
  ASSERT_TRUE(game.Keys("F10"));
  ASSERT_EQ(awaitPicture("menu/menu.png"), "");

  ASSERT_TRUE(game.Keys("F3"));
  ASSERT_EQ(awaitPicture("hard_round/board.png"), "");
  ASSERT_TRUE(game.Keys("F10"));
  ASSERT_EQ(awaitPicture("menu/menu.png"), "");

  ASSERT_TRUE(game.Keys("F2"));
  ASSERT_EQ(awaitPicture("easy_round/board.png"), "");
  ASSERT_TRUE(game.Keys("Escape"));
  EXPECT_EQ(game.Program().WaitFor(5s), 0);
  EXPECT_EQ(game.Output(), "");

  const fs::path file = state.Path() / "bunter-knobel" / "history";
  const std::vector<std::string> lines = Lines(Contents(file));
  ASSERT_EQ(lines.size(), 3u);
  const auto won = history::ReadHistoryLine(lines[0]);
  const auto revealed = history::ReadHistoryLine(lines[1]);
  const auto hard = history::ReadHistoryLine(lines[2]);
  ASSERT_TRUE(won && revealed && hard) << Contents(file);
  EXPECT_EQ(won->ending, analysis::Ending::Won);
  EXPECT_EQ(won->code, played.back());
  ASSERT_EQ(won->rows.size(), played.size());
  for (std::size_t i = 0; i < played.size(); ++i) EXPECT_EQ(won->rows[i].guess, played[i]);
  EXPECT_EQ(revealed->level, analysis::Level::Easy);
  EXPECT_EQ(revealed->ending, analysis::Ending::Revealed);
  ASSERT_EQ(revealed->rows.size(), 1u);
  EXPECT_EQ(revealed->rows[0].guess, (Guess{1, 2, 3, 4, 5}));
  EXPECT_EQ(hard->level, analysis::Level::Hard);
  EXPECT_EQ(hard->ending, analysis::Ending::Revealed);
  EXPECT_TRUE(hard->rows.empty());

  std::vector<std::string> wins(11, "0");
  wins[played.size() - 1] = "1";
  std::vector<std::string> easy = {
      "2", "1", "0", "1", std::to_string(played.size()) + ".00", std::to_string(played.size())};
  easy.insert(easy.end(), wins.begin(), wins.end());
  std::vector<std::string> none(11, "0");
  std::vector<std::string> hardCells = {"1", "0", "0", "1", "0.00", "0"};
  hardCells.insert(hardCells.end(), none.begin(), none.end());
  const std::vector<std::string> expected = {StatsLine("LEICHT", easy),
                                             StatsLine("SCHWER", hardCells)};

  const PrintRun stats = Printed("--stats", state.Path());
  EXPECT_EQ(stats.status, 0);
  EXPECT_EQ(stats.errors, "");
  const std::vector<std::string> shown = Lines(stats.output);
  ASSERT_EQ(shown.size(), 3u) << stats.output;
  EXPECT_TRUE(shown[0].starts_with("Stufe\tRunden\t")) << shown[0];
  EXPECT_EQ(std::vector(shown.begin() + 1, shown.end()), expected);

  // A round torn off in its writing: half a line, without its end. It is skipped with one
  // warning, the others count as before, and the file stays as it was.
  {
    std::ofstream append(file, std::ios::binary | std::ios::app);
    append << lines[0].substr(0, lines[0].size() / 2);
  }
  const std::string torn = Contents(file);
  const PrintRun again = Printed("--stats", state.Path());
  EXPECT_EQ(again.status, 0);
  const std::vector<std::string> shownAgain = Lines(again.output);
  ASSERT_EQ(shownAgain.size(), 3u) << again.output;
  EXPECT_EQ(std::vector(shownAgain.begin() + 1, shownAgain.end()), expected);
  EXPECT_EQ(again.errors, "bunter-knobel: " + file.string() +
                              ": 1 line skipped, torn or garbled (the first is line 4)\n");
  EXPECT_EQ(Contents(file), torn);
}

// --code N: a real round has the code that N gives on its level, that code's number is N, and
// --share tells the round by it.
TEST_F(History, ACodeNumberMakesTheFirstRoundsCode) {
  const analysis::Code hard = {4, 4, 1, 5, 1};
  const int number = analysis::CodeNumber(analysis::Level::Hard, hard);
  TemporaryDirectory state;
  ASSERT_NO_FATAL_FAILURE(PlayARevealedRound(state.Path(), {"--code", std::to_string(number)}, "F3",
                                             "hard_round/board.png"));

  const fs::path file = state.Path() / "bunter-knobel" / "history";
  const std::vector<std::string> lines = Lines(Contents(file));
  ASSERT_EQ(lines.size(), 1u) << Contents(file);
  const auto chosen = history::ReadHistoryLine(lines[0]);
  ASSERT_TRUE(chosen) << Contents(file);
  EXPECT_EQ(chosen->level, analysis::Level::Hard);
  EXPECT_EQ(chosen->code, hard);
  EXPECT_EQ(analysis::CodeNumber(chosen->level, chosen->code), number);

  // --share prints that round's marks and number, and never its code.
  const PrintRun shared = Printed("--share", state.Path());
  EXPECT_EQ(shared.status, 0);
  EXPECT_EQ(shared.errors, "");
  EXPECT_EQ(shared.output,
            "BUNTER KNOBEL · SCHWER · aufgedeckt · Nr. " + std::to_string(number) + "\n");
}

// --daily in a zone 14 hours ahead of UTC: a real round has the code of the day of the date
// there, its line the date, --stats counts it with yesterday's as two days in a row, and --share
// names the date instead of a number.
TEST_F(History, TheCodeOfTheDayIsTheLocalDatesAndCountsInARow) {
  const test_support::TimeZone zone("<+14>-14");
  const auto today = analysis::LocalDate(std::time(nullptr));
  ASSERT_TRUE(today);
  TemporaryDirectory state;
  ASSERT_NO_FATAL_FAILURE(
      PlayARevealedRound(state.Path(), {"--daily"}, "F2", "easy_round/board.png"));

  const fs::path file = state.Path() / "bunter-knobel" / "history";
  const std::vector<std::string> lines = Lines(Contents(file));
  ASSERT_EQ(lines.size(), 1u) << Contents(file);
  const auto round = history::ReadHistoryLine(lines[0]);
  ASSERT_TRUE(round) << lines[0];
  ASSERT_TRUE(round->daily) << lines[0];
  // The date the program started on, in its zone; a run across that zone's midnight is the
  // day after.
  const analysis::Date date = *round->daily;
  EXPECT_TRUE(date == *today || date == analysis::DateOfDay(analysis::DaysSince1970(*today) + 1))
      << lines[0];
  EXPECT_EQ(round->code,
            analysis::CodeOfNumber(analysis::Level::Easy, analysis::DailyCodeNumber(date)));
  EXPECT_NE(lines[0].find("\taufgedeckt\t" + analysis::DateText(date) + "\t"), std::string::npos);

  // The day before's code of the day, as another run wrote it.
  const analysis::Date yesterday = analysis::DateOfDay(analysis::DaysSince1970(date) - 1);
  analysis::FinishedRound earlier{
      analysis::DateText(yesterday) + "T12:00:00+1400",
      analysis::Level::Hard,
      analysis::Ending::Revealed,
      analysis::CodeOfNumber(analysis::Level::Hard, analysis::DailyCodeNumber(yesterday)),
      {}};
  earlier.daily = yesterday;
  std::ofstream(file, std::ios::binary | std::ios::app) << history::HistoryLine(earlier) << "\n";
  const std::vector<std::string> stats = Lines(Printed("--stats", state.Path()).output);
  ASSERT_EQ(stats.size(), 4u);
  EXPECT_EQ(stats[3], "Tage in Folge (Code des Tages)\t2");

  const PrintRun shared = Printed("--share", state.Path());
  EXPECT_EQ(shared.status, 0);
  EXPECT_EQ(shared.output, "BUNTER KNOBEL · LEICHT · aufgedeckt · Code des Tages " +
                               analysis::DateText(date) + "\n");
}

TEST(HistoryShare, NoHistoryIsSaidWithStatus1) {
  TemporaryDirectory state;
  const PrintRun shared = Printed("--share", state.Path());
  EXPECT_EQ(shared.status, 1);
  EXPECT_EQ(shared.output, "");
  EXPECT_EQ(shared.errors, "bunter-knobel: no finished round in the history to share\n");
}

// What a pipe's reader gets until every writer has closed it, waiting up to `limit` between
// pieces; opened without waiting for a writer.
std::string ReadPipe(const fs::path& pipe, int limitMs) {
  const int fd = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return "cannot open the pipe";
  std::string text;
  for (;;) {
    pollfd ready{.fd = fd, .events = POLLIN, .revents = 0};
    if (::poll(&ready, 1, limitMs) <= 0) break;
    char buffer[4096];
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    text.append(buffer, std::size_t(got));
  }
  ::close(fd);
  return text;
}

// The history made a pipe `pipe` once the window is open (when the history has been read), then
// a round revealed by F10 and its ending to the menu, which must not wait for the pipe's reader.
void FinishARoundIntoAPipe(GameSession& game, const fs::path& pipe) {
  const Placement at = game.OpeningPlacement();
  fs::create_directories(pipe.parent_path());
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  ASSERT_TRUE(game.PointerAway());
  ASSERT_EQ(game.AwaitPicture(at, "menu/menu.png", 8s), "");
  ASSERT_TRUE(game.Keys("F3"));
  ASSERT_EQ(game.AwaitPicture(at, "hard_round/board.png", 8s), "");
  ASSERT_TRUE(game.Keys("F10"));
  ASSERT_EQ(game.AwaitPicture(at, "menu/menu.png", 8s), "") << "the ending waited for the disk";
}

// The history is a pipe that nobody reads until the round has ended and the program has been
// told to end: a disk that takes that long over the round's line. The round's ending is drawn
// all the same, and the program ends only once its line is written, however it is ended.
TEST_F(History, PipeNobodyReadsHoldsNeitherThePictureNorTheRoundsLine) {
  const struct {
    const char* name;
    int signal;  // 0: Escape in the menu
  } endings[] = {{"Escape", 0}, {"SIGINT", SIGINT}, {"SIGTERM", SIGTERM}};
  for (const auto& ending : endings) {
    SCOPED_TRACE(ending.name);
    TemporaryDirectory state;
    GameSession game({.environment = {{"XDG_STATE_HOME", state.Path().string()}}});
    const fs::path pipe = state.Path() / "bunter-knobel" / "history";
    FinishARoundIntoAPipe(game, pipe);
    if (HasFatalFailure()) return;
    if (ending.signal == 0) {
      ASSERT_TRUE(game.Keys("Escape"));
    } else {
      game.Program().Signal(ending.signal);
    }
    const std::string line = ReadPipe(pipe, 10'000);
    const auto round = history::ReadHistoryLine(line.substr(0, line.find('\n')));
    ASSERT_TRUE(round) << "read: \"" << line << "\"";
    EXPECT_EQ(line.find('\n'), line.size() - 1) << line;
    EXPECT_EQ(round->level, analysis::Level::Hard);
    EXPECT_EQ(round->ending, analysis::Ending::Revealed);
    EXPECT_EQ(game.Program().WaitFor(5s), 0);
    EXPECT_EQ(game.Output(), "");
  }
}

// A disk that never takes the line: SIGTERM ends the game and closes its window while the
// program waits for the line, and a second SIGTERM ends the program as any other.
TEST_F(History, ASecondSigtermEndsAProgramWaitingForADiskThatNeverAnswers) {
  TemporaryDirectory state;
  GameSession game({.environment = {{"XDG_STATE_HOME", state.Path().string()}}});
  FinishARoundIntoAPipe(game, state.Path() / "bunter-knobel" / "history");
  if (HasFatalFailure()) return;
  game.Program().Signal(SIGTERM);
  bool closed = false;
  for (const Clock::time_point end = Clock::now() + 5s; !closed && Clock::now() < end;
       std::this_thread::sleep_for(50ms)) {
    closed = !GeometryOf(game.DisplayName(), game.Window());
  }
  ASSERT_TRUE(closed) << "the window stayed open";
  EXPECT_FALSE(game.Program().WaitFor(0s)) << "the program ended without the round's line";
  game.Program().Signal(SIGTERM);
  EXPECT_EQ(game.Program().WaitFor(5s), 128 + SIGTERM);
}

TEST(HistoryStats, NoHistoryGivesZerosAndMakesNoFile) {
  TemporaryDirectory state;
  const PrintRun stats = Printed("--stats", state.Path());
  EXPECT_EQ(stats.status, 0);
  EXPECT_EQ(stats.errors, "");
  std::string zeros = "\t0\t0\t0\t0\t0.00\t0";
  for (int row = 1; row <= 11; ++row) zeros += "\t0";
  const std::vector<std::string> lines = Lines(stats.output);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], "LEICHT" + zeros);
  EXPECT_EQ(lines[2], "SCHWER" + zeros);
  EXPECT_TRUE(fs::is_empty(state.Path()));
}

// Two rounds as the page saves them, between a garbled line and a torn one.
const std::string kWonLine = "2026-12-25T21:14:13+0100\tschwer\tgewonnen\t1\t11111\t11111:5:5";
const std::string kRevealedLine = "2026-12-26T09:00:00+0100\tleicht\taufgedeckt\t0\t31524\t";
const std::string kSaved =
    kWonLine + "\nkein Verlauf\n" + kRevealedLine + "\n" + kWonLine.substr(0, 30);

TEST(HistoryImport, MergesASavedHistoryOnceAndCountsWhatItLeavesOut) {
  TemporaryDirectory state, saved;
  const fs::path from = saved.Path() / "bunter-knobel-history.txt";
  std::ofstream(from, std::ios::binary) << kSaved;
  const fs::path history = state.Path() / "bunter-knobel" / "history";
  const std::string into = " added to " + history.string() + " from " + from.string();

  const PrintRun first = RunProgram(state.Path(), {"--import-history", from.string()});
  EXPECT_EQ(first.status, 0);
  EXPECT_EQ(first.errors, "");
  EXPECT_EQ(first.output, "bunter-knobel: 2 rounds" + into +
                              " (0 already there, 2 lines refused: torn or garbled)\n");
  EXPECT_EQ(Contents(history), kWonLine + "\n" + kRevealedLine + "\n");

  // Again, with a round of its own since: nothing new, and the history as it was.
  {
    std::ofstream append(history, std::ios::binary | std::ios::app);
    append << "2026-12-27T10:00:00+0100\tleicht\taufgedeckt\t0\t54321\t\n";
  }
  const std::string before = Contents(history);
  const PrintRun again = RunProgram(state.Path(), {"--import-history", from.string()});
  EXPECT_EQ(again.status, 0);
  EXPECT_EQ(again.output, "bunter-knobel: 0 rounds" + into +
                              " (2 already there, 2 lines refused: torn or garbled)\n");
  EXPECT_EQ(Contents(history), before);

  const std::vector<std::string> stats = Lines(Printed("--stats", state.Path()).output);
  ASSERT_EQ(stats.size(), 3u);
  EXPECT_TRUE(stats[1].starts_with("LEICHT\t2\t0\t0\t2\t")) << stats[1];
  EXPECT_TRUE(stats[2].starts_with("SCHWER\t1\t1\t0\t0\t1.00\t1\t1\t0\t")) << stats[2];
}

// A file that cannot be read, or a history that cannot take the rounds, is one line and
// status 2; the history stays as it was.
TEST(HistoryImport, AFileThatCannotBeReadOrMergedIsStatus2) {
  TemporaryDirectory place;
  std::ofstream(place.Path() / "saved.txt") << kWonLine << "\n";
  fs::create_directory_symlink("loop", place.Path() / "loop");
  fs::create_directories(place.Path() / "state" / "bunter-knobel");
  std::ofstream(place.Path() / "file") << "x";
  const struct {
    fs::path from, state;
    std::string line;
  } cases[] = {
      {place.Path() / "missing.txt", place.Path() / "state",
       (place.Path() / "missing.txt").string() + ": No such file or directory"},
      {place.Path(), place.Path() / "state", place.Path().string() + ": Is a directory"},
      {place.Path() / "loop" / "saved.txt", place.Path() / "state",
       (place.Path() / "loop" / "saved.txt").string() + ": " + std::strerror(ELOOP)},
      // A history that cannot be read: every round would be taken for new.
      {place.Path() / "saved.txt", place.Path() / "file",
       (place.Path() / "file" / "bunter-knobel" / "history").string() + ": Not a directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const PrintRun run = RunProgram(c.state, {"--import-history", c.from.string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.errors, "bunter-knobel: " + c.line + "\n");
  }
  EXPECT_TRUE(fs::is_empty(place.Path() / "state" / "bunter-knobel"));
}

}  // namespace
}  // namespace e2e
