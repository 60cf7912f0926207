// Sharing a real round of the real program under Xvfb: Alt+T puts what a player shares of the
// last round on the X server's clipboard, where another program pastes it, and --share prints
// the same text later.
#include <gtest/gtest.h>

#include <string>

#include "analysis/analysis.h"
#include "analysis/share_text.h"
#include "tests/e2e/board_places.h"
#include "tests/e2e/clipboard.h"
#include "tests/e2e/easy_round.h"
#include "tests/e2e/game_session.h"

namespace e2e {
namespace {

using Share = WindowTest;

// A real round on LEICHT played to its win by keys.
TEST_F(Share, AltTCopiesTheSharedTextThatShareLaterPrints) {
  TemporaryDirectory state;
  GameSession game({.environment = {{"XDG_STATE_HOME", state.Path().string()}}});
  const Placement at = game.OpeningPlacement();
  ASSERT_TRUE(game.PointerAway());
  ASSERT_EQ(game.AwaitPicture(at, "menu/menu.png", 8s), "");

  // Before any round Alt+T has nothing to copy: once the view after it shows, the clipboard
  // still has no owner.
  ASSERT_TRUE(game.Keys("alt+t alt+a"));
  ASSERT_EQ(game.AwaitPicture(at, "../analysis_view/no_round.png", 8s), "");
  EXPECT_FALSE(ClipboardOwned(game.DisplayName()));
  ASSERT_TRUE(game.Keys("Escape"));
  ASSERT_EQ(game.AwaitPicture(at, "menu/menu.png", 8s), "");

  ASSERT_TRUE(game.Keys("F2"));
  ASSERT_EQ(game.AwaitPicture(at, "easy_round/board.png", 8s), "");
  const PlayedEasyRound played = PlayEasyRound(game, at, {5, 4, 3, 2, 1}, true);
  ASSERT_EQ(played.problem, "");
  const analysis::FinishedRound& round = played.round;
  ASSERT_EQ(game.AwaitPicture(at, "menu/menu.png", 8s), "");

  const std::string shared = analysis::ShareText(round);
  ASSERT_TRUE(game.Keys("alt+t"));
  EXPECT_EQ(ClipboardText(game.DisplayName(), 5s), shared);
  ASSERT_TRUE(game.Keys("Escape"));
  EXPECT_EQ(game.Program().WaitFor(5s), 0);

  const PrintRun printed = Printed("--share", state.Path());
  EXPECT_EQ(printed.status, 0);
  EXPECT_EQ(printed.errors, "");
  EXPECT_EQ(printed.output, shared);
}

}  // namespace
}  // namespace e2e
