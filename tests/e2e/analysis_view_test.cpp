// The analysis view of the real program: Alt+A shows it over the picture, before any round and
// after a real one, in either colour view; while it shows, the game's keys are dropped; Alt+A or
// Escape hides it; a break request still ends the program. Of a history that took older rounds
// from another, it shows the round that ended last.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "desktop/analysis_view.h"
#include "history/line.h"
#include "history/statistics.h"
#include "round/score.h"
#include "tests/e2e/easy_round.h"
#include "tests/support/scored_round.h"

namespace e2e {
namespace {

using platform::ColourView;
using platform::sim::IndexedImage;

// The view as the desktop draws it for `finished` (the last one shown row by row), with the
// palette that shows it: the game's own.
IndexedImage ExpectedView(const std::vector<analysis::FinishedRound>& finished) {
  platform::PictureCover cover;
  desktop::DrawAnalysisView(cover, finished.empty() ? nullptr : &finished.back(),
                            history::CountRounds(finished));
  IndexedImage image{platform::kScreenWidth,
                     platform::kScreenHeight,
                     {cover.pixels.begin(), cover.pixels.end()},
                     {}};
  for (std::uint8_t value : platform::kDefaultPalette)
    image.palette.push_back(platform::RgbOf(value));
  return image;
}

using AnalysisView = WindowTest;

TEST_F(AnalysisView, AltAShowsTheLastRoundAndHoldsTheGamesKeysUntilItIsHidden) {
  GameSession game;
  const Placement at = game.OpeningPlacement();
  auto await = [&](const IndexedImage& picture, ColourView view = ColourView::Normal,
                   Clock::duration limit = 5s) {
    return game.Await([&](const XwdImage& s) { return PictureProblem(s, at, picture, view); },
                      limit);
  };
  ASSERT_TRUE(game.PointerAway());
  ASSERT_EQ(await(Golden("menu/menu.png")), "");

  // Before any round the view says so; Escape hides it, and the program, which Escape at the
  // menu would end, goes on.
  ASSERT_TRUE(game.Keys("alt+a"));
  EXPECT_EQ(await(Golden("../analysis_view/no_round.png")), "");
  ASSERT_TRUE(game.Keys("Escape"));
  ASSERT_EQ(await(Golden("menu/menu.png")), "");

  // A real round on LEICHT, by keys, played to its win.
  ASSERT_TRUE(game.Keys("F2"));
  ASSERT_EQ(await(Golden("easy_round/board.png")), "");
  const PlayedEasyRound played = PlayEasyRound(game, at, {1, 2, 3, 4, 5}, false);
  ASSERT_EQ(played.problem, "");
  const analysis::FinishedRound& round = played.round;
  for (const auto& row : round.rows)
    ASSERT_EQ(rounds::ScoreGuess(round.code, row.guess).colour, row.score.colour);
  ASSERT_EQ(await(Golden("menu/menu.png"), ColourView::Normal, 8s), "");

  // The view of that round, in either colour view; Alt+A hides it.
  ASSERT_TRUE(game.Keys("alt+a"));
  const IndexedImage view = ExpectedView({round});
  EXPECT_EQ(await(view), "");
  ASSERT_TRUE(game.Keys("alt+f"));
  EXPECT_EQ(await(view, ColourView::ColourBlind), "");
  ASSERT_TRUE(game.Keys("alt+f alt+a"));
  ASSERT_EQ(await(Golden("menu/menu.png")), "");

  // On the board of the next round the view drops the game's keys and clicks: no colour reaches
  // field 1, and the Escape that hides the view does not end the program, as it would at field 1.
  ASSERT_TRUE(game.Keys("F2"));
  ASSERT_EQ(await(Golden("easy_round/board.png")), "");
  ASSERT_TRUE(game.Keys("alt+a 1 2 KP_3 F10 space"));
  EXPECT_EQ(await(view), "");
  // Nor does a click on the palette's blue peg below the view.
  ASSERT_TRUE(game.ClickAt(at, PaletteX(1) + 16, kPaletteY + 16));
  ASSERT_TRUE(game.Keys("Escape"));
  EXPECT_EQ(await(Golden("easy_round/board.png")), "");

  // A break request ends the program while the view shows.
  ASSERT_TRUE(game.Keys("alt+a"));
  EXPECT_EQ(await(view), "");
  game.Program().Signal(SIGTERM);
  EXPECT_EQ(game.Program().WaitFor(5s), 0);
  EXPECT_EQ(game.Output(), "");
}

// --import-history appends the rounds of another history, older ones among them, after the
// history's own: the view shows the round that ended last, and counts them all.
TEST_F(AnalysisView, ShowsTheRoundThatEndedLastWhereOlderRoundsFollowIt) {
  const analysis::FinishedRound newer =
      test_support::ScoredRound(analysis::Level::Hard, analysis::Ending::Won, {1, 1, 2, 2, 3},
                                {{1, 2, 3, 4, 5}, {1, 1, 2, 2, 3}}, "2026-12-28T10:00:00+0100");
  const analysis::FinishedRound older =
      test_support::ScoredRound(analysis::Level::Easy, analysis::Ending::Revealed, {3, 1, 5, 4, 2},
                                {{1, 2, 3, 4, 5}}, "2026-12-28T09:30:00+0200");
  TemporaryDirectory state;
  std::filesystem::create_directories(state.Path() / "bunter-knobel");
  std::ofstream(state.Path() / "bunter-knobel" / "history") << history::HistoryLine(newer) << "\n"
                                                            << history::HistoryLine(older) << "\n";
  GameSession game({.environment = {{"XDG_STATE_HOME", state.Path().string()}}});
  const Placement at = game.OpeningPlacement();
  ASSERT_TRUE(game.PointerAway());
  auto await = [&](const IndexedImage& picture) {
    return game.Await(
        [&](const XwdImage& s) { return PictureProblem(s, at, picture, ColourView::Normal); });
  };
  ASSERT_EQ(await(Golden("menu/menu.png")), "");
  ASSERT_TRUE(game.Keys("alt+a"));
  EXPECT_EQ(await(ExpectedView({older, newer})), "");
  game.Program().Signal(SIGTERM);
  EXPECT_EQ(game.Program().WaitFor(5s), 0);
}

}  // namespace
}  // namespace e2e
