// The real program's window as the command line and the remembered settings start it: fullscreen
// or in a window at a scale, in either colour view; what the player chooses with Alt+Enter and
// Alt+F is there at the next start, what the command line chose is not.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/e2e/board_places.h"
#include "tests/e2e/game_session.h"

namespace e2e {
namespace {

using platform::ColourView;

// The board as its golden has it in `view`, and a palette peg in the colour the view gives it,
// which the two views never share.
std::string BoardProblem(const XwdImage& screen, const Placement& at, ColourView view) {
  if (std::string problem = PictureProblem(screen, at, Golden("easy_round/board.png"), view);
      !problem.empty())
    return problem;
  const platform::Rgb blind = platform::kColourBlindPegColours[0];
  const Rgb blue = view == ColourView::Normal ? Rgb{0, 0, 170} : Rgb{blind.r, blind.g, blind.b};
  const auto [x, y] = at.ScreenOf(PaletteX(1) + 16, kPaletteY + 16);
  return screen.At(x, y) == blue ? "" : "the blue palette peg is not in the view's colour";
}

// The window's inside on the screen, where a window manager has framed it.
WindowGeometry Inside(const GameSession& game) {
  const auto info = RunOn(game.DisplayName(), "xwininfo -id " + game.Window());
  if (!info) return {};
  WindowGeometry inside{};
  std::istringstream lines(*info);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    const int value = std::atoi(line.c_str() + colon + 1);
    if (line.find("Absolute upper-left X") != std::string::npos) inside.x = value;
    if (line.find("Absolute upper-left Y") != std::string::npos) inside.y = value;
    if (line.find("  Width") == 0) inside.width = value;
    if (line.find("  Height") == 0) inside.height = value;
  }
  return inside;
}

std::string Settings(const TemporaryDirectory& config) {
  return Contents(config.Path() / "bunter-knobel" / "settings");
}

using WindowOptions = WindowTest;

// On a 1920×1500 screen the largest scale is 3: fullscreen shows the picture at 3 between bars
// above and below, and the window it leaves for is at the scale asked for, 2.
TEST_F(WindowOptions, FullscreenColourBlindAndScaleStartTheWindowSo) {
  TemporaryDirectory config;
  GameSession game({.environment = {{"XDG_CONFIG_HOME", config.Path().string()}},
                    .arguments = {"--fullscreen", "--colour-blind", "--scale", "2"},
                    .screenWidth = 1920,
                    .screenHeight = 1500,
                    .windowManager = true});
  ASSERT_TRUE(game.PointerAway());
  ASSERT_TRUE(game.Keys("F2"));
  const WindowGeometry whole = Inside(game);
  EXPECT_EQ(whole.width, 1920);
  EXPECT_EQ(whole.height, 1500);
  const Placement fullscreen{0, 30, 3};
  EXPECT_EQ(game.Await([&](const XwdImage& s) {
    return BoardProblem(s, fullscreen, ColourView::ColourBlind);
  }),
            "");

  ASSERT_TRUE(game.Keys("alt+Return"));
  WindowGeometry window{};
  for (const Clock::time_point end = Clock::now() + 5s; Clock::now() < end && window.width != 1280;
       std::this_thread::sleep_for(20ms))
    window = Inside(game);
  ASSERT_EQ(window.width, 1280);
  ASSERT_EQ(window.height, 960);
  const Placement scaleTwo{window.x, window.y, 2};
  EXPECT_EQ(game.Await([&](const XwdImage& s) {
    return BoardProblem(s, scaleTwo, ColourView::ColourBlind);
  }),
            "");
  ASSERT_TRUE(game.Keys("Escape"));
  EXPECT_EQ(game.Program().WaitFor(5s), 0);
  EXPECT_EQ(game.Output(), "");
  // Leaving the fullscreen the command line asked for gives the window, which was remembered
  // already: nothing to write.
  EXPECT_FALSE(std::filesystem::exists(config.Path() / "bunter-knobel"));
}

TEST_F(WindowOptions, AScaleIsLimitedToWhatTheDesktopFits) {
  const struct {
    std::string scale;
    int width;
    std::string errors;
  } cases[] = {
      {"1", 640, ""},
      {"2", 1280, ""},
      {"3", 1280, "bunter-knobel: scale 3 does not fit the desktop; 2 is used\n"},
  };
  for (const auto& c : cases) {
    GameSession game({.arguments = {"--scale", c.scale}});
    EXPECT_EQ(game.Geometry().width, c.width) << c.scale;
    const Placement at{game.Geometry().x, game.Geometry().y, c.width / 640};
    EXPECT_EQ(game.AwaitPicture(at, "menu/menu.png"), "") << c.scale;
    ASSERT_TRUE(game.Keys("Escape"));
    EXPECT_EQ(game.Program().WaitFor(5s), 0);
    EXPECT_EQ(game.Output(), c.errors);
  }
}

// The level's tone and the board's run of tones are asked for, and no sound device ever opens:
// the file-writing driver gets nothing.
TEST_F(WindowOptions, MuteOpensNoSoundDevice) {
  GameSession game({.arguments = {"--mute"}});
  const Placement at = game.OpeningPlacement();
  ASSERT_TRUE(game.PointerAway());
  ASSERT_TRUE(game.Keys("F2"));
  EXPECT_EQ(game.AwaitPicture(at, "easy_round/board.png"), "");
  ASSERT_TRUE(game.Keys("Escape"));
  EXPECT_EQ(game.Program().WaitFor(5s), 0);
  EXPECT_EQ(game.Output(), "");
  EXPECT_EQ(game.Audio().Samples().size(), 0u);
}

// Alt+M silences the tones the board's opening asks for and is remembered, so the next start is
// silent too; Alt+M there brings the sound back, also remembered. The game is the same either
// way: the board is drawn as always and Escape ends it.
TEST_F(WindowOptions, AltMIsRememberedAndSilencesTheTones) {
  TemporaryDirectory config;
  const std::string header =
      "# BUNTER KNOBEL: the window's choices, remembered between runs; see bunter-knobel(6).\n";
  // The board after `keys` in the menu; the samples the sound device got.
  auto board = [&](const std::string& keys) {
    GameSession game({.environment = {{"XDG_CONFIG_HOME", config.Path().string()}}});
    const Placement at = game.OpeningPlacement();
    EXPECT_TRUE(game.PointerAway());
    if (!keys.empty()) {
      EXPECT_TRUE(game.Keys(keys));
    }
    EXPECT_TRUE(game.Keys("F2"));
    EXPECT_EQ(game.AwaitPicture(at, "easy_round/board.png"), "");
    EXPECT_TRUE(game.Keys("Escape"));
    EXPECT_EQ(game.Program().WaitFor(5s), 0);
    EXPECT_EQ(game.Output(), "");
    return game.Audio().Samples().size();
  };

  EXPECT_EQ(board("alt+m"), 0u);
  EXPECT_EQ(Settings(config),
            header + "fullscreen = no\nview = normal\nsound = off\nlanguage = de\n");
  EXPECT_EQ(board(""), 0u);
  EXPECT_GT(board("alt+m"), 0u);
  EXPECT_EQ(Settings(config),
            header + "fullscreen = no\nview = normal\nsound = on\nlanguage = de\n");
  EXPECT_GT(board(""), 0u);
}

// Alt+F is remembered and the next start shows its view; a view given on the command line wins
// for its run and is not remembered, and a later Alt+F there is remembered again.
TEST_F(WindowOptions, AltFIsRememberedAndTheNextStartShowsTheViewChosen) {
  TemporaryDirectory config;
  const EnvironmentChanges environment = {{"XDG_CONFIG_HOME", config.Path().string()}};
  const std::string header =
      "# BUNTER KNOBEL: the window's choices, remembered between runs; see bunter-knobel(6).\n";
  auto playBoard = [&](const std::vector<std::string>& arguments, ColourView view,
                       const std::string& keys) {
    GameSession game({.environment = environment, .arguments = arguments});
    const Placement at = game.OpeningPlacement();
    ASSERT_TRUE(game.PointerAway());
    ASSERT_TRUE(game.Keys("F2"));
    EXPECT_EQ(game.Await([&](const XwdImage& s) { return BoardProblem(s, at, view); }), "");
    if (!keys.empty()) {
      ASSERT_TRUE(game.Keys(keys));
      const ColourView other =
          view == ColourView::Normal ? ColourView::ColourBlind : ColourView::Normal;
      EXPECT_EQ(game.Await([&](const XwdImage& s) { return BoardProblem(s, at, other); }), "");
    }
    ASSERT_TRUE(game.Keys("Escape"));
    EXPECT_EQ(game.Program().WaitFor(5s), 0);
    EXPECT_EQ(game.Output(), "");
  };

  playBoard({}, ColourView::Normal, "alt+f");
  EXPECT_EQ(Settings(config),
            header + "fullscreen = no\nview = colour-blind\nsound = on\nlanguage = de\n");
  playBoard({}, ColourView::ColourBlind, "");
  playBoard({"--normal-colours"}, ColourView::Normal, "");
  EXPECT_EQ(Settings(config),
            header + "fullscreen = no\nview = colour-blind\nsound = on\nlanguage = de\n");
  // From the command line's normal colours Alt+F gives the colour-blind view, which is
  // remembered already; twice gives the normal one, which is remembered then.
  playBoard({"--normal-colours"}, ColourView::Normal, "alt+f");
  EXPECT_EQ(Settings(config),
            header + "fullscreen = no\nview = colour-blind\nsound = on\nlanguage = de\n");
  playBoard({}, ColourView::ColourBlind, "alt+f");
  EXPECT_EQ(Settings(config),
            header + "fullscreen = no\nview = normal\nsound = on\nlanguage = de\n");
}

}  // namespace
}  // namespace e2e
