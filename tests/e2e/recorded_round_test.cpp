// A session of the real program played by real X input and recorded with --record, replayed by
// the headless runner: the replay gives the session's code, its tones and printed texts at the
// same ticks, and its picture where the session ended is the window's last picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/sim/log_rows.h"
#include "services/cp437_text.h"
#include "tests/e2e/board_places.h"
#include "tests/e2e/game_session.h"
#include "tests/support/noted_rows.h"

namespace e2e {
namespace {
namespace fs = std::filesystem;

int Count(const std::string& text, std::string_view what) {
  int count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
    ++count;
  return count;
}

using RecordedSession = WindowTest;

TEST_F(RecordedSession, ReplaysWithTheSameCodeTonesTextsAndLastPicture) {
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
  ASSERT_EQ(game.AwaitPicture(at, "menu/menu.png", 10s), "");
  // A lost round on the easy level, whose code holds each colour once: row 1 by clicks on the
  // palette, 1 1 2 2 3, scored "Farbe 3"; then ten rows of keys, 1 1 1 1 1, each scored
  // "Farbe 1 Pos 1" with its tone but the last.
  ASSERT_TRUE(game.Keys("F2"));
  ASSERT_EQ(game.AwaitPicture(at, "easy_round/board.png", 10s), "");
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
  ASSERT_EQ(game.AwaitPicture(at, "menu/menu.png", 20s), "");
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

  // Every text and every tone at the session's tick, in every build, however long the drawing
  // between two looks for input took.
  const std::string events = Contents(out / "events.tsv");
  EXPECT_EQ(events, test_support::NotedEvents(recording));
  const std::string tones = Contents(out / "tones.tsv");
  EXPECT_EQ(tones, test_support::NotedTones(recording));
  // Nine rows of one hit each, row 1's hits, and the second round's hit.
  EXPECT_GE(Count(tones, "\t200.031\t"), 10);
  EXPECT_EQ(Count(events, "\tend\n"), 1);
  const auto picture = platform::sim::ReadIndexedPng((out / "last.png").string());
  ASSERT_TRUE(picture);
  EXPECT_EQ(PictureProblem(*last, at, *picture), "");
  // How big a recording is, for the record.
  std::printf("recorded: %zu bytes, %d lines of readings, %d keys, %d moves, %d presses\n",
              recording.size(), Count(recording, "\ntime "), Count(recording, "\nkey "),
              Count(recording, "\nmove "), Count(recording, "\ndown"));
}

}  // namespace
}  // namespace e2e
