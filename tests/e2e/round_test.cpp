// A whole round of the real program on the easy level, played like a player: guesses by clicks
// on the palette and by both rows of digit keys, each next guess chosen from the counts on the
// screen until the code is found. The code comes from the time of day, so the test does not
// know it: it finds it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <thread>

#include "tests/e2e/easy_round.h"
#include "tests/e2e/game_session.h"
#include "tests/support/tone_analysis.h"

namespace e2e {
namespace {

constexpr Rgb kDot{85, 255, 85};  // colour 10

constexpr Area kLeftPanel{0, 0, 264, 480}, kGuessCompartment{414, 0, 226, 480};

// The first `fields` fields of the entry row hold the guess's pegs, the others are empty.
std::string EntryRowProblem(const XwdImage& screen, const Placement& at, const Guess& guess,
                            int fields) {
  for (int field = 1; field <= 5; ++field) {
    const std::string problem =
        field <= fields ? PieceProblem(screen, at, LeftX(field), kEntryY, guess[field - 1])
                        : PieceProblem(screen, at, LeftX(field), kEntryY, kEmptyField);
    if (!problem.empty()) return "entry field " + std::to_string(field) + ": " + problem;
  }
  return "";
}

// The entry row cleared after a guess whose field 5 held `lastColour`. The blanks that clear it
// end at x 223, the end of text column 28, and the empty square then drawn has no inside: field
// 5's inner column at x 224 keeps the peg.
std::string ClearedEntryRowProblem(const XwdImage& screen, const Placement& at, int lastColour) {
  constexpr int kKept = 29;  // the column of the square that keeps the peg
  const struct {
    int field, piece;
    Area part;
  } parts[] = {{1, kEmptyField, kWholePiece},
               {2, kEmptyField, kWholePiece},
               {3, kEmptyField, kWholePiece},
               {4, kEmptyField, kWholePiece},
               {5, kEmptyField, {0, 0, kKept, kPieceSize}},
               {5, lastColour, {kKept, 0, 1, kPieceSize}},
               {5, kEmptyField, {kKept + 1, 0, kPieceSize - kKept - 1, kPieceSize}}};
  for (const auto& [field, piece, part] : parts)
    if (std::string problem = PieceProblem(screen, at, LeftX(field), kEntryY, piece, part);
        !problem.empty())
      return "entry field " + std::to_string(field) + ": " + problem;
  return "";
}

// A won guess row: its pegs under the win's dots, every second pixel of every second row from
// (418, 11) on.
std::string DottedGuessRowProblem(const XwdImage& screen, const Placement& at, int row,
                                  const Guess& guess) {
  for (int field = 1; field <= 5; ++field) {
    for (int y = 0; y < kPieceSize; ++y) {
      for (int x = 0; x < kPieceSize; ++x) {
        const int px = GuessX(field) + x, py = GuessY(row) + y;
        const auto [left, top] = at.ScreenOf(px, py);
        const bool dot = (px - 418) % 2 == 0 && (py - 11) % 2 == 0;
        const std::string problem = dot ? (screen.At(left, top) == kDot ? "" : "no dot")
                                        : PieceProblem(screen, at, GuessX(field), GuessY(row),
                                                       guess[std::size_t(field - 1)], {x, y, 1, 1});
        if (!problem.empty())
          return "won row " + std::to_string(row) + " at " + PixelName(px, py) + ": " + problem;
      }
    }
  }
  return "";
}

std::string EmptyRowProblem(const XwdImage& screen, const Placement& at, int row) {
  for (int x : kGuessXs)
    if (const std::string problem = PieceProblem(screen, at, x, GuessY(row), kEmptyField);
        !problem.empty())
      return "guess row " + std::to_string(row) + " is not open: " + problem;
  return "";
}

std::string UniformProblem(const XwdImage& screen, const Placement& at, Area area,
                           platform::Rgb colour) {
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) {
      const auto [left, top] = at.ScreenOf(x, y);
      if (!(screen.At(left, top) == colour))
        return PixelName(x, y) + " is not the board's colour 0";
    }
  }
  return "";
}

using RealRound = WindowTest;

TEST_F(RealRound, PlayedToAWinShowsEveryGuessAndCountAndSoundsEveryHitAndTheWin) {
  GameSession game;
  const Placement at = game.OpeningPlacement();
  ASSERT_TRUE(game.PointerAway());
  ASSERT_EQ(game.AwaitPicture(at, "menu/menu.png"), "");
  ASSERT_TRUE(game.Keys("F2"));
  ASSERT_EQ(game.AwaitPicture(at, "easy_round/board.png"), "");

  // Row 1 by clicks on the palette, field by field, through the window's scale.
  Guess guess = {1, 2, 4, 5, 3};
  for (int field = 1; field <= 5; ++field) {
    const int colour = guess[std::size_t(field - 1)];
    ASSERT_TRUE(game.ClickAt(at, PaletteX(colour) + 16, kPaletteY + 16));
    ASSERT_EQ(game.Await([&](const XwdImage& s) { return EntryRowProblem(s, at, guess, field); }),
              "")
        << "after the click on colour " << colour;
    if (field == 4) {
      EXPECT_EQ(game.AwaitPicture(at, "clicks_on_pegs/four_fields.png"), "");
    }
  }

  test_support::ExpectedRuns tones = {{{100, 2}},
                                      {{300, 2}, {110, 2}, {120, 2}, {130, 2}, {140, 2}}};
  // Row 1 is entered by the clicks above, each later row by keys, on the keypad every second time.
  const EasyWin win = PlayToTheCode(
      game, at, guess,
      {.enter =
           [&](int row, const Guess& next) {
             guess = next;
             if (row == 1) return true;
             return game.Keys(KeysOf(guess, row % 2 == 1)) &&
                    game.Await([&](const XwdImage& s) { return EntryRowProblem(s, at, guess, 5); })
                        .empty();
           },
       // The guess is copied into its row; then the counts appear beside it, or the code below
       // the entry row: the win.
       .scored =
           [&](const XwdImage& s, int row, const Guess& scored, int pos) {
             return pos == 5 ? DottedGuessRowProblem(s, at, row, scored)
                             : PegRowProblem(s, at, GuessY(row), kGuessXs, scored);
           },
       .missed =
           [&](int row, const Guess& missed, int pos) {
             if (pos > 0) tones.push_back({{200, 2 * pos}});
             // After the result's pause the entry row is empty again, the next row open.
             std::string problem = game.Await([&](const XwdImage& s) {
               std::string cleared = ClearedEntryRowProblem(s, at, missed[4]);
               return cleared.empty() ? EmptyRowProblem(s, at, row + 1) : cleared;
             });
             if (problem.empty() && row == 1) {
               // The same clicks and the runner's picture of them: all but the counts, which
               // depend on the code.
               const auto& scored = Golden("clicks_on_pegs/scored.png");
               problem = game.Await([&](const XwdImage& s) {
                 std::string left = AreaProblem(s, at, kLeftPanel, scored, 0, 0);
                 return left.empty()
                            ? AreaProblem(s, at, kGuessCompartment, scored, kGuessCompartment.x, 0)
                            : left;
               });
             }
             return problem;
           }});
  ASSERT_EQ(win.problem, "");
  const int row = win.row;
  // Its five hits sound before the win's tones.
  tones.push_back({{200, 10}, {2000, 5}, {1000, 5}});

  // The win: no score button beside the row, the guess rows dotted over with the rest of their
  // compartment, and the winning guess still in the entry row.
  const auto screen = game.Screen();
  ASSERT_TRUE(screen);
  EXPECT_EQ(EntryRowProblem(*screen, at, guess, 5), "");
  EXPECT_EQ(UniformProblem(*screen, at, {276, GuessY(row), 127, 33}, kPaper), "");
  for (int x : {418, 420, 522, 620}) {
    for (int y : {11, 13, 241, 469}) {
      const auto [left, top] = at.ScreenOf(x, y);
      EXPECT_EQ(screen->At(left, top), kDot) << "no dot at " << PixelName(x, y);
    }
  }

  // Back in the menu after the win's pause of 3 s; Escape ends the program there.
  EXPECT_EQ(game.AwaitPicture(at, "menu/menu.png", 8s), "");
  ASSERT_TRUE(game.Keys("Escape"));
  EXPECT_EQ(game.Program().WaitFor(5s), 0);
  EXPECT_EQ(game.Output(), "");

  // What the sound card got: the level's tone, the board's run, each row's hits, and the win.
  if (kRunsOfSoundBreak) GTEST_SKIP() << kRunsOfSoundBreakReason;
  std::string problem;
  for (const Clock::time_point end = Clock::now() + 2s; Clock::now() < end;
       std::this_thread::sleep_for(50ms)) {
    problem = test_support::ToneProblem(test_support::HeardRuns(game.Audio().Samples()), tones);
    if (problem.empty()) break;
  }
  EXPECT_EQ(problem, "");
}

}  // namespace
}  // namespace e2e
