// The colour-blind view of the real program: Alt+F shows the pegs in the view's colours and back,
// at whatever scale and in fullscreen, and neither the picture's colour numbers, nor the keys
// that reach the game, nor the tones change.
#include <gtest/gtest.h>

#include <thread>

#include "services/cp437_text.h"
#include "tests/e2e/board_places.h"
#include "tests/e2e/game_session.h"
#include "tests/support/tone_analysis.h"

namespace e2e {
namespace {

using platform::ColourView;

constexpr Rgb kBlack{0, 0, 0};

// The board as its golden has it in `view`, and the palette row's pegs, blue, green, red,
// magenta and yellow, in the colours that the view gives the peg colours.
std::string BoardProblem(const XwdImage& screen, const Placement& at, ColourView view) {
  if (std::string problem = PictureProblem(screen, at, Golden("easy_round/board.png"), view);
      !problem.empty())
    return problem;
  const std::array<Rgb, 5> normal = {Rgb{0, 0, 170}, Rgb{0, 170, 0}, Rgb{170, 0, 0},
                                     Rgb{170, 0, 170}, Rgb{255, 255, 85}};
  for (std::size_t k = 0; k < normal.size(); ++k) {
    const Rgb expected =
        view == ColourView::Normal ? normal[k] : platform::kColourBlindPegColours[k];
    const auto [x, y] = at.ScreenOf(LeftX(int(k) + 1) + 16, kPaletteY + 16);
    if (!(screen.At(x, y) == expected)) return "palette peg " + std::to_string(k + 1) + " is off";
  }
  return "";
}

// The arrow at `scale`: black at its tip, white inside below it, the board beside it, each
// pixel of the arrow a block of the scale.
std::string ArrowProblem(const XwdImage& screen, std::pair<int, int> tip, int scale) {
  struct Block {
    int x, y;
    bool white;
  };
  for (const Block& block : {Block{0, 0, false}, Block{0, 1, false}, Block{1, 1, false},
                             Block{1, 2, true}, Block{2, 2, false}, Block{1, 5, true}}) {
    for (int dy = 0; dy < scale; ++dy) {
      for (int dx = 0; dx < scale; ++dx) {
        const Rgb shown =
            screen.At(tip.first + block.x * scale + dx, tip.second + block.y * scale + dy);
        if (!(shown == (block.white ? kWhite : kBlack)))
          return "no arrow at scale " + std::to_string(scale) + " at block " +
                 PixelName(block.x, block.y);
      }
    }
  }
  const Rgb beside = screen.At(tip.first + 3 * scale, tip.second);
  if (beside == kBlack || beside == kWhite) return "the arrow is wider than at its scale";
  return "";
}

using ColourBlindView = WindowTest;

TEST_F(ColourBlindView, AltFTogglesTheViewAtEveryScaleAndTheGameNeverSeesIt) {
  GameSession game;
  const Placement opening = game.OpeningPlacement();
  auto awaitBoard = [&](const Placement& at, ColourView view) {
    return game.Await([&](const XwdImage& s) { return BoardProblem(s, at, view); });
  };
  ASSERT_TRUE(game.PointerAway());
  ASSERT_TRUE(game.Keys("F2"));
  ASSERT_EQ(awaitBoard(opening, ColourView::Normal), "");

  // The next frame shows the view, though the picture has not changed.
  ASSERT_TRUE(game.Keys("alt+f"));
  EXPECT_EQ(awaitBoard(opening, ColourView::ColourBlind), "");

  // Resized to scale 1, centred between bars: the view stays.
  ASSERT_TRUE(RunOn(game.DisplayName(), "xdotool windowsize " + game.Window() + " 1000 700"));
  const WindowGeometry small = game.Geometry();
  ASSERT_EQ(small.width, 1000);
  const Placement scaleOne{small.x + 180, small.y + 110, 1};
  EXPECT_EQ(awaitBoard(scaleOne, ColourView::ColourBlind), "");
  const auto tipAtOne = scaleOne.ScreenOf(230, 270);
  ASSERT_TRUE(RunOn(game.DisplayName(), "xdotool mousemove " + std::to_string(tipAtOne.first) +
                                            " " + std::to_string(tipAtOne.second)));
  EXPECT_EQ(game.Await([&](const XwdImage& s) { return ArrowProblem(s, tipAtOne, 1); }), "");
  ASSERT_TRUE(game.PointerAway());

  // The whole 1280×1024 screen, as a window manager makes a fullscreen window: scale 2 again,
  // between bars above and below. (Alt+Enter asks the window manager, and Xvfb has none.)
  ASSERT_TRUE(RunOn(game.DisplayName(), "xdotool windowmove --sync " + game.Window() +
                                            " 0 0 windowsize --sync " + game.Window() +
                                            " 1280 1024"));
  const WindowGeometry whole = game.Geometry();
  ASSERT_EQ(whole.height, 1024);
  const Placement fullscreen{whole.x, whole.y + 32, 2};
  EXPECT_EQ(awaitBoard(fullscreen, ColourView::ColourBlind), "");
  const auto tipAtTwo = fullscreen.ScreenOf(230, 270);
  ASSERT_TRUE(RunOn(game.DisplayName(), "xdotool mousemove " + std::to_string(tipAtTwo.first) +
                                            " " + std::to_string(tipAtTwo.second)));
  EXPECT_EQ(game.Await([&](const XwdImage& s) { return ArrowProblem(s, tipAtTwo, 2); }), "");
  ASSERT_TRUE(game.PointerAway());

  ASSERT_TRUE(game.Keys("alt+f"));
  EXPECT_EQ(awaitBoard(fullscreen, ColourView::Normal), "");

  // Neither Alt+F nor Alt+Enter reached the keyboard buffer, or field 1 would have taken one.
  ASSERT_TRUE(game.Keys("alt+Return 1"));
  EXPECT_EQ(game.Await([&](const XwdImage& s) {
    std::string problem = PieceProblem(s, fullscreen, LeftX(1), kEntryY, 1);
    return problem.empty()
               ? TextProblem(s, fullscreen, 25, 5, services::Cp437("Welche Farbe für Feld 2 ?"),
                             kWhite, kPaper)
               : problem;
  }),
            "");

  game.Program().Signal(SIGTERM);
  EXPECT_EQ(game.Program().WaitFor(5s), 0);
  EXPECT_EQ(game.Output(), "");
  // The tones are the level's and the board's, nothing more.
  if (kRunsOfSoundBreak) GTEST_SKIP() << kRunsOfSoundBreakReason;
  std::string problem;
  for (const Clock::time_point end = Clock::now() + 2s; Clock::now() < end;
       std::this_thread::sleep_for(50ms)) {
    problem =
        test_support::ToneProblem(test_support::HeardRuns(game.Audio().Samples()),
                                  {{{100, 2}}, {{300, 2}, {110, 2}, {120, 2}, {130, 2}, {140, 2}}});
    if (problem.empty()) break;
  }
  EXPECT_EQ(problem, "");
}

}  // namespace
}  // namespace e2e
