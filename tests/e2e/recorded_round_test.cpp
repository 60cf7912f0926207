// A session of the real program played by real X input and recorded with --record, replayed by
// the headless runner: the replay gives the session's code, its tones at the same ticks, its
// printed texts in the same order and ticks, and its picture where the session ended is the
// window's last picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/sim/log_rows.h"
#include "services/cp437_text.h"
#include "tests/e2e/board_places.h"
#include "tests/e2e/game_session.h"
#include "tests/support/noted_rows.h"

namespace e2e {
namespace {
namespace fs = std::filesystem;

// The rows of an events table, without its header: tick and happening.
std::vector<std::pair<long long, std::string>> Rows(const std::string& table) {
  std::vector<std::pair<long long, std::string>> rows;
  std::istringstream lines(table);
  std::string line;
  std::getline(lines, line);
  while (std::getline(lines, line)) {
    const std::size_t tab = line.find('\t');
    rows.emplace_back(std::stoll(line.substr(0, tab)), line.substr(tab + 1));
  }
  return rows;
}

// The session's rows against the replay's, as the same happenings in the same order. The session
// stamps each with the clock when it happened, the replay with the time of the game's last wait:
// where the drawing since then went past a tick's end, the session's tick is one later (a tone
// asked for then starts on the tick after). Gives how many rows were later.
int LaterRows(const std::string& replayTable, const std::string& sessionTable, const char* what) {
  const auto replay = Rows(replayTable), session = Rows(sessionTable);
  EXPECT_EQ(replay.size(), session.size()) << what << "s";
  int later = 0;
  for (std::size_t i = 0; i < std::min(replay.size(), session.size()); ++i) {
    EXPECT_EQ(replay[i].second, session[i].second) << what << " " << i;
    const long long lag = session[i].first - replay[i].first;
    EXPECT_TRUE(lag == 0 || lag == 1) << what << " " << i << ": " << session[i].second;
    later += lag != 0;
  }
  return later;
}

int Count(const std::string& text, std::string_view what) {
  int count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
    ++count;
  return count;
}

using RecordedSession = WindowTest;

TEST_F(RecordedSession, ReplaysWithTheSameCodeTonesTextsAndLastPicture) {
#if defined(__SANITIZE_THREAD__)
  // The replay's time stands still while the game draws, the session's does not: it is exact
  // while drawing between two waits stays within a tick. Under ThreadSanitizer drawing the
  // board takes two ticks, the game's later deadlines move with them, and the replay's ticks and
  // polling turns differ.
  GTEST_SKIP() << "drawing takes ticks under ThreadSanitizer";
#endif
  // The runner is built beside the program.
  const fs::path sim = fs::path(ProgramUnderTest()).parent_path() / "knobel-sim";
  TemporaryDirectory files;
  const fs::path recordingFile = files.Path() / "session.knobel";
  GameSession game({.arguments = {"--record", recordingFile.string()}});
  const Placement at = game.OpeningPlacement();
  auto await = [&](const std::function<std::string(const XwdImage&)>& problem) {
    return game.Await(problem, 10s);
  };
  // The prompt for field 1 with the entry row empty: the game waits for the next guess.
  auto awaitNextGuess = [&] {
    return await([&](const XwdImage& s) {
      for (int field = 1; field <= 5; ++field)
        if (std::string problem =
                PieceProblem(s, at, LeftX(field), kEntryY, kEmptyField, {0, 0, 29, kPieceSize});
            !problem.empty())
          return problem;
      return TextProblem(s, at, 25, 5, services::Cp437("Welche Farbe für Feld 1 ?"), kWhite,
                         kPaper);
    });
  };
  auto awaitCounts = [&](int row, const std::string& colours, const std::string& places) {
    return await([&](const XwdImage& s) {
      std::string problem = TextProblem(s, at, CountsRow(row), 36, colours, kWhite, kPaper);
      return problem.empty() && !places.empty()
                 ? TextProblem(s, at, CountsRow(row), 45, places, kWhite, kPaper)
                 : problem;
    });
  };

  ASSERT_TRUE(game.PointerAway());
  ASSERT_EQ(
      await([&](const XwdImage& s) { return PictureProblem(s, at, Golden("menu/menu.png")); }), "");
  // A lost round on the easy level, whose code holds each colour once: row 1 by clicks on the
  // palette, 1 1 2 2 3, scored "Farbe 3"; then ten rows of keys, 1 1 1 1 1, each scored
  // "Farbe 1 Pos 1" with its tone but the last.
  ASSERT_TRUE(game.Keys("F2"));
  ASSERT_EQ(await([&](const XwdImage& s) {
              return PictureProblem(s, at, Golden("easy_round/board.png"));
            }),
            "");
  const int clicks[] = {1, 1, 2, 2, 3};
  for (int field = 1; field <= 5; ++field) {
    ASSERT_TRUE(game.ClickAt(at, PaletteX(clicks[field - 1]) + 16, kPaletteY + 16));
    if (field == 5) break;
    ASSERT_EQ(await([&](const XwdImage& s) {
                return PieceProblem(s, at, LeftX(field), kEntryY, clicks[field - 1]);
              }),
              "");
  }
  ASSERT_EQ(awaitCounts(1, "Farbe 3", ""), "");
  ASSERT_EQ(awaitNextGuess(), "");
  for (int row = 2; row <= 11; ++row) {
    SCOPED_TRACE("row " + std::to_string(row));
    ASSERT_TRUE(game.Keys(row % 2 ? "1 1 1 1 1" : "KP_1 KP_1 KP_1 KP_1 KP_1"));
    // Row 11 gets no counts: the code is shown instead, and then the menu.
    if (row == 11) break;
    ASSERT_EQ(awaitCounts(row, "Farbe 1", "Pos 1"), "");
    ASSERT_EQ(awaitNextGuess(), "");
  }
  // The code and the pause of the solution ending come first.
  ASSERT_EQ(
      game.Await([&](const XwdImage& s) { return PictureProblem(s, at, Golden("menu/menu.png")); },
                 20s),
      "");
  // A second round, one row, and the end from its board: the last picture holds the new code's
  // counts.
  ASSERT_TRUE(game.Keys("F2"));
  ASSERT_EQ(awaitNextGuess(), "");
  ASSERT_TRUE(game.Keys("2 2 2 2 2"));
  ASSERT_EQ(awaitCounts(1, "Farbe 1", "Pos 1"), "");
  ASSERT_EQ(awaitNextGuess(), "");
  const auto last = game.Screen();
  ASSERT_TRUE(last);
  ASSERT_TRUE(game.Keys("Escape"));
  ASSERT_EQ(game.Program().WaitFor(5s), 0);
  EXPECT_EQ(game.Output(), "");

  // The recording, with a snapshot before its last action, the Escape that ended the session.
  std::string recording = Contents(recordingFile);
  const std::size_t escape = recording.rfind("\nkey ESC");
  ASSERT_NE(escape, std::string::npos) << recording;
  std::string replayed = recording;
  replayed.insert(escape + 1, "snap last.png\n");
  const fs::path replayFile = files.Path() / "replay.knobel", out = files.Path() / "out";
  std::ofstream(replayFile) << replayed;
  ASSERT_EQ(std::system(
                (std::string(sim) + " --out " + out.string() + " " + replayFile.string()).c_str()),
            0);

  const std::string events = Contents(out / "events.tsv");
  const std::string sessionEvents = test_support::NotedEvents(recording);
  const int later = LaterRows(events, sessionEvents, "event");
  const std::string tones = Contents(out / "tones.tsv");
  const int tonesLater = LaterRows(tones, test_support::NotedTones(recording), "tone");
  // Nine rows of one hit each, row 1's hits, and the second round's hit.
  EXPECT_GE(Count(tones, "\t200.031\t"), 10);
  EXPECT_EQ(Count(events, "\tend\n"), 1);
  const auto picture = platform::sim::ReadIndexedPng((out / "last.png").string());
  ASSERT_TRUE(picture);
  EXPECT_EQ(PictureProblem(*last, at, *picture), "");
  // How the session's input came: for the record of how exact a replay is.
  std::printf(
      "recorded: %d keys, %d moves, %d presses, %d of them while drawing; %d events, %d a tick "
      "later in the session; %d tones, %d a tick later\n",
      Count(recording, "\nkey "), Count(recording, "\nmove "), Count(recording, "\ndown"),
      Count(recording, "# while drawing"), Count(sessionEvents, "\n") - 1, later,
      Count(tones, "\n") - 1, tonesLater);
}

}  // namespace
}  // namespace e2e
