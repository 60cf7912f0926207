// The real program in a window of a private X server, driven by real X input: the window and its
// picture at the window's scale, the pointer, the first tone, and the menu's pages.
#include <gtest/gtest.h>

#include <sstream>
#include <thread>

#include "tests/e2e/board_places.h"
#include "tests/e2e/game_session.h"
#include "tests/support/tone_analysis.h"

namespace e2e {
namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kDarkGreen{0, 85, 0};      // colour 0 on the menu
constexpr Rgb kLightGreen{85, 255, 85};  // colour 10, the dot field's

// The menu as its golden has it, and a few pixels that make it the menu whatever the golden:
// colour 0 is dark green, and the dot field starts at (418, 11) with a step of 4.
std::string MenuProblem(const XwdImage& screen, const Placement& at) {
  if (std::string problem = PictureProblem(screen, at, Golden("menu/menu.png")); !problem.empty())
    return problem;
  auto pixel = [&](int x, int y) {
    const auto [left, top] = at.ScreenOf(x, y);
    return screen.At(left, top);
  };
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{639, 479}, std::pair{419, 11}})
    if (!(pixel(x, y) == kDarkGreen)) return PixelName(x, y) + " is not the menu's colour 0";
  for (const auto& [x, y] : {std::pair{418, 11}, std::pair{422, 15}, std::pair{618, 467}})
    if (!(pixel(x, y) == kLightGreen)) return PixelName(x, y) + " is not a dot of the menu";
  return "";
}

using ProgramWindow = WindowTest;

TEST_F(ProgramWindow, ShowsTheMenuAtTheLargestScaleAndEndsOnEscape) {
  GameSession game;
  const WindowGeometry geometry = game.Geometry();
  // 1280×1024 holds 640×480 twice, not three times.
  EXPECT_EQ(geometry.width, 2 * platform::kScreenWidth);
  EXPECT_EQ(geometry.height, 2 * platform::kScreenHeight);
  const Placement at{geometry.x, geometry.y, 2};
  EXPECT_EQ(game.Await([&](const XwdImage& s) { return MenuProblem(s, at); }), "");

  ASSERT_TRUE(game.Keys("Escape"));
  EXPECT_EQ(game.Program().WaitFor(5s), 0);
  // The terminal stays as it was: with a display, nothing is written to it.
  EXPECT_EQ(game.Output(), "");
}

TEST_F(ProgramWindow, ResizedWindowShowsTheMenuBetweenBlackBars) {
  GameSession game;
  ASSERT_TRUE(RunOn(game.DisplayName(), "xdotool windowsize " + game.Window() + " 1000 700"));
  const WindowGeometry geometry = game.Geometry();
  ASSERT_EQ(geometry.width, 1000);
  // Only scale 1 fits now; the picture is centred, 180 and 110 pixels in.
  const Placement at{geometry.x + 180, geometry.y + 110, 1};
  EXPECT_EQ(game.Await([&](const XwdImage& s) { return MenuProblem(s, at); }), "");
  const auto screen = game.Screen();
  ASSERT_TRUE(screen);
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{179, 350}, std::pair{820, 350},
                             std::pair{500, 109}, std::pair{500, 590}, std::pair{999, 699}})
    EXPECT_EQ(screen->At(geometry.x + x, geometry.y + y), kBlack) << PixelName(x, y);
}

// Where the pointer is, in screen pixels.
std::optional<std::pair<int, int>> PointerAt(const std::string& display) {
  const auto shell = RunOn(display, "xdotool getmouselocation --shell");
  if (!shell) return {};
  int x = -1, y = -1;
  std::istringstream lines(*shell);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("X=")) x = std::stoi(line.substr(2));
    if (line.starts_with("Y=")) y = std::stoi(line.substr(2));
  }
  return std::pair{x, y};
}

TEST_F(ProgramWindow, GuessEntryConfinesThePointerShowsItAndTakesAClick) {
  GameSession game;
  const Placement at = game.OpeningPlacement();
  const std::string& display = game.DisplayName();
  auto move = [&](std::pair<int, int> to) {
    return RunOn(display,
                 "xdotool mousemove " + std::to_string(to.first) + " " + std::to_string(to.second));
  };
  auto push = [&](int dx, int dy) {
    RunOn(display,
          "xdotool mousemove_relative -- " + std::to_string(dx) + " " + std::to_string(dy));
    return PointerAt(display);
  };
  ASSERT_TRUE(game.Keys("F2"));

  // The entry keeps the pointer within x 16…248, y 8…464 of the picture.
  bool confined = false;
  for (const Clock::time_point end = Clock::now() + 10s; !confined && Clock::now() < end;
       std::this_thread::sleep_for(50ms)) {
    move(at.ScreenOf(230, 270));
    confined =
        push(1000, 0) == std::pair{at.ScreenOf(249, 0).first - 1, at.ScreenOf(0, 270).second};
  }
  ASSERT_TRUE(confined) << "the pointer was never confined";
  push(-2000, 0);
  EXPECT_EQ(push(0, -2000), at.ScreenOf(16, 8));
  push(2000, 0);
  EXPECT_EQ(push(0, 2000),
            (std::pair{at.ScreenOf(249, 0).first - 1, at.ScreenOf(0, 465).second - 1}));

  // F2 sounded 100 Hz for 2 ticks first, none of it cut.
  const auto heard = test_support::HeardRuns(game.Audio().Samples());
  ASSERT_FALSE(heard.empty()) << "no tone reached the sound card";
  EXPECT_EQ(test_support::ToneProblem({heard.front()}, {{{100, 2}}}), "");

  // The arrow in picture pixels at scale 2: its tip black, the pixel right of it clear, white
  // inside below.
  const auto tip = at.ScreenOf(230, 270);
  move(tip);
  EXPECT_EQ(game.Await([&](const XwdImage& screen) {
    auto pixel = [&](int dx, int dy) { return screen.At(tip.first + dx, tip.second + dy); };
    return pixel(0, 0) == kBlack && pixel(1, 1) == kBlack && pixel(2, 0) == kDarkGreen &&
                   pixel(2, 4) == kWhite && pixel(3, 5) == kWhite
               ? ""
               : "no arrow at the pointer";
  }),
            "");

  // A quick click on the blue peg of the palette row puts a blue peg into field 1.
  ASSERT_TRUE(game.ClickAt(at, 47, 423));
  EXPECT_EQ(
      game.Await([&](const XwdImage& s) { return PieceProblem(s, at, LeftX(1), kEntryY, 1); }), "");

  game.Program().Signal(SIGTERM);
  EXPECT_EQ(game.Program().WaitFor(5s), 0);
}

TEST_F(ProgramWindow, RulesPageOnF1BackToTheMenuOnSpaceOnlyAndEscapeEnds) {
  GameSession game;
  const Placement at = game.OpeningPlacement();
  ASSERT_EQ(game.Await([&](const XwdImage& s) { return MenuProblem(s, at); }), "");
  ASSERT_TRUE(game.Keys("F1"));
  EXPECT_EQ(game.AwaitPicture(at, "help_page/help.png"), "");
  // Escape is one of the keys that the rules page ignores.
  ASSERT_TRUE(game.Keys("Escape"));
  std::this_thread::sleep_for(300ms);
  EXPECT_FALSE(game.Program().WaitFor(0s)) << "Escape ended the program on the rules page";
  EXPECT_EQ(game.AwaitPicture(at, "help_page/help.png"), "");
  ASSERT_TRUE(game.Keys("space"));
  EXPECT_EQ(game.Await([&](const XwdImage& s) { return MenuProblem(s, at); }), "");
  ASSERT_TRUE(game.Keys("Escape"));
  EXPECT_EQ(game.Program().WaitFor(5s), 0);
  EXPECT_EQ(game.Output(), "");
}

}  // namespace
}  // namespace e2e
