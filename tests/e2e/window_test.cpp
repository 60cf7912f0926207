// The real program in a window of a private X server, driven by real X input: the window, its
// picture on the screen, and the ways of ending it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include <signal.h>

#include "platform/sim/png_image.h"
#include "platform/vga.h"
#include "tests/e2e/e2e_support.h"

namespace e2e {
namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kDarkGreen{0, 85, 0};      // colour 0 on the menu
constexpr Rgb kLightGreen{85, 255, 85};  // colour 10, the dot field's

// Every colour the 16-colour palette can show.
std::set<std::tuple<int, int, int>> PaletteColours() {
  std::set<std::tuple<int, int, int>> colours;
  for (int value = 0; value < 64; ++value) {
    const platform::Rgb rgb = platform::RgbOf(std::uint8_t(value));
    colours.insert({rgb.r, rgb.g, rgb.b});
  }
  return colours;
}

std::string PixelName(int x, int y) {
  return std::to_string(x) + "," + std::to_string(y);
}

// Where the picture should be on the screen: its top-left corner and its scale.
struct Placement {
  int left, top, scale;
};

// The menu as the headless runner's golden has it, which a person has looked at.
const platform::sim::IndexedImage& MenuGolden() {
  static const auto golden = platform::sim::ReadIndexedPng(KNOBEL_MENU_GOLDEN);
  if (!golden) throw std::runtime_error("cannot read " KNOBEL_MENU_GOLDEN);
  return *golden;
}

// What is wrong with the screen as showing the finished menu at `at`; empty when nothing is.
std::string PictureProblem(const XwdImage& screen, const Placement& at) {
  if (at.left < 0 || at.top < 0 || at.left + platform::kScreenWidth * at.scale > screen.Width() ||
      at.top + platform::kScreenHeight * at.scale > screen.Height())
    return "the picture is not wholly on the screen";
  static const auto palette = PaletteColours();
  auto pixel = [&](int x, int y) {
    return screen.At(at.left + x * at.scale, at.top + y * at.scale);
  };
  for (int y = 0; y < platform::kScreenHeight; ++y) {
    for (int x = 0; x < platform::kScreenWidth; ++x) {
      const Rgb colour = pixel(x, y);
      if (!palette.contains({colour.r, colour.g, colour.b}))
        return "picture pixel " + PixelName(x, y) + " has a colour outside the palette";
      for (int dy = 0; dy < at.scale; ++dy)
        for (int dx = 0; dx < at.scale; ++dx)
          if (!(screen.At(at.left + x * at.scale + dx, at.top + y * at.scale + dy) == colour))
            return "picture pixel " + PixelName(x, y) + " is not one block of its scale";
    }
  }
  const platform::sim::IndexedImage& golden = MenuGolden();
  int differences = 0;
  std::string first;
  for (int y = 0; y < platform::kScreenHeight; ++y) {
    for (int x = 0; x < platform::kScreenWidth; ++x) {
      const platform::Rgb expected =
          golden.palette[golden.pixels[std::size_t(y * platform::kScreenWidth + x)]];
      if (pixel(x, y) == Rgb{expected.r, expected.g, expected.b}) continue;
      if (differences++ == 0) first = PixelName(x, y);
    }
  }
  if (differences > 0)
    return std::to_string(differences) + " pixels differ from the menu's golden, first " + first;
  // The menu: colour 0 is dark green, and its dot field starts at (418, 11) with a step of 4.
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{639, 479}, std::pair{419, 11}})
    if (!(pixel(x, y) == kDarkGreen)) return PixelName(x, y) + " is not the menu's colour 0";
  for (const auto& [x, y] : {std::pair{418, 11}, std::pair{422, 15}, std::pair{618, 467}})
    if (!(pixel(x, y) == kLightGreen)) return PixelName(x, y) + " is not a dot of the menu";
  return "";
}

class ProgramWindow : public testing::Test {
 protected:
  void SetUp() override {
    const char* program = std::getenv("KNOBEL_PROGRAM");
    ASSERT_NE(program, nullptr) << "KNOBEL_PROGRAM names the program under test";
    game.emplace(std::vector<std::string>{program},
                 EnvironmentChanges{{"DISPLAY", x.DisplayName()},
                                    {"WAYLAND_DISPLAY", std::nullopt},
                                    {"SDL_VIDEODRIVER", std::nullopt},
                                    {"SDL_AUDIODRIVER", "disk"},
                                    {"SDL_DISKAUDIOFILE", Audio().string()}},
                 files.Path() / "stdout", files.Path() / "stderr");
    const auto found = FindWindow(x.DisplayName(), "BUNTER KNOBEL", 5s);
    ASSERT_TRUE(found) << "no window titled BUNTER KNOBEL";
    window = *found;
  }

  std::filesystem::path Audio() const { return files.Path() / "audio.raw"; }

  // What is wrong with the screen once the program had a moment to show the picture.
  std::string AwaitPicture(const Placement& at) const {
    std::string problem = "no screenshot";
    for (const Clock::time_point end = Clock::now() + 3s; !problem.empty() && Clock::now() < end;
         std::this_thread::sleep_for(50ms)) {
      if (const auto screen = XwdImage::Read(x.Framebuffer()))
        problem = PictureProblem(*screen, at);
    }
    return problem;
  }

  XServer x{1280, 1024};
  TemporaryDirectory files;
  std::optional<ChildProcess> game;
  std::string window;
};

TEST_F(ProgramWindow, ShowsTheMenuAtTheLargestScaleAndEndsOnEscape) {
  const auto geometry = GeometryOf(x.DisplayName(), window);
  ASSERT_TRUE(geometry);
  // 1280×1024 holds 640×480 twice, not three times.
  EXPECT_EQ(geometry->width, 2 * platform::kScreenWidth);
  EXPECT_EQ(geometry->height, 2 * platform::kScreenHeight);
  EXPECT_EQ(AwaitPicture({geometry->x, geometry->y, 2}), "");

  ASSERT_TRUE(RunOn(x.DisplayName(), "xdotool key Escape"));
  EXPECT_EQ(game->WaitFor(5s), 0);
  // The terminal stays as it was: with a display, nothing is written to it.
  EXPECT_EQ(Contents(files.Path() / "stdout"), "");
  EXPECT_EQ(Contents(files.Path() / "stderr"), "");
}

TEST_F(ProgramWindow, ResizedWindowShowsTheMenuBetweenBlackBars) {
  ASSERT_TRUE(RunOn(x.DisplayName(), "xdotool windowsize " + window + " 1000 700"));
  const auto geometry = GeometryOf(x.DisplayName(), window);
  ASSERT_TRUE(geometry);
  ASSERT_EQ(geometry->width, 1000);
  // Only scale 1 fits now; the picture is centred, 180 and 110 pixels in.
  EXPECT_EQ(AwaitPicture({geometry->x + 180, geometry->y + 110, 1}), "");
  const auto screen = XwdImage::Read(x.Framebuffer());
  ASSERT_TRUE(screen);
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{179, 350}, std::pair{820, 350},
                             std::pair{500, 109}, std::pair{500, 590}, std::pair{999, 699}})
    EXPECT_EQ(screen->At(geometry->x + x, geometry->y + y), kBlack) << PixelName(x, y);
}

// The samples SDL's disk driver wrote: 48,000 a second, mono, signed 16 bits.
std::vector<std::int16_t> Samples(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::int16_t> samples;
  for (std::int16_t sample; in.read(reinterpret_cast<char*>(&sample), sizeof sample);)
    samples.push_back(sample);
  return samples;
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
  const auto geometry = GeometryOf(x.DisplayName(), window);
  ASSERT_TRUE(geometry);
  const std::string& display = x.DisplayName();
  // Screen pixel of a picture pixel, and relative moves of the pointer, at scale 2.
  auto at = [&](int px, int py) { return std::pair{geometry->x + 2 * px, geometry->y + 2 * py}; };
  auto move = [&](std::pair<int, int> to) {
    return RunOn(display,
                 "xdotool mousemove " + std::to_string(to.first) + " " + std::to_string(to.second));
  };
  auto push = [&](int dx, int dy) {
    RunOn(display,
          "xdotool mousemove_relative -- " + std::to_string(dx) + " " + std::to_string(dy));
    return PointerAt(display);
  };
  ASSERT_TRUE(RunOn(display, "xdotool key F2"));

  // The entry keeps the pointer within x 16…248, y 8…464 of the picture.
  bool confined = false;
  for (const Clock::time_point end = Clock::now() + 10s; !confined && Clock::now() < end;
       std::this_thread::sleep_for(50ms)) {
    move(at(230, 270));
    confined = push(1000, 0) == std::pair{at(249, 0).first - 1, at(0, 270).second};
  }
  ASSERT_TRUE(confined) << "the pointer was never confined";

  // F2 sounds 100 Hz for 2 ticks first: 5272.8 samples at 48,000 a second, none of them cut.
  const std::vector<std::int16_t> sound = Samples(Audio());
  const auto first = std::find_if(sound.begin(), sound.end(), [](auto s) { return s != 0; });
  ASSERT_NE(first, sound.end()) << "no tone reached the sound card";
  const auto silence = std::find(first, sound.end(), 0);
  EXPECT_GE(silence - first, 5272);
  std::vector<std::ptrdiff_t> rises;
  for (auto s = first + 1; s < first + std::min<std::ptrdiff_t>(5272, silence - first); ++s)
    if (s[-1] < 0 && s[0] > 0) rises.push_back(s - first);
  ASSERT_GE(rises.size(), 2u);
  const double hertz = double(rises.size() - 1) * 48000 / double(rises.back() - rises.front());
  EXPECT_NEAR(hertz, 1193182.0 / (1193182 / 100), 0.1);
  push(-2000, 0);
  EXPECT_EQ(push(0, -2000), at(16, 8));
  push(2000, 0);
  EXPECT_EQ(push(0, 2000), (std::pair{at(249, 0).first - 1, at(0, 465).second - 1}));

  // The arrow in picture pixels at scale 2: its tip black, the pixel right of it clear, white
  // inside below.
  move(at(230, 270));
  std::string problem = "no screenshot";
  for (const Clock::time_point end = Clock::now() + 2s; !problem.empty() && Clock::now() < end;
       std::this_thread::sleep_for(50ms)) {
    const auto screen = XwdImage::Read(x.Framebuffer());
    if (!screen) continue;
    auto pixel = [&](int dx, int dy) {
      return screen->At(at(230, 270).first + dx, at(230, 270).second + dy);
    };
    problem = pixel(0, 0) == kBlack && pixel(1, 1) == kBlack && pixel(2, 0) == kDarkGreen &&
                      pixel(2, 4) == Rgb{255, 255, 255} && pixel(3, 5) == Rgb{255, 255, 255}
                  ? ""
                  : "no arrow at the pointer";
  }
  EXPECT_EQ(problem, "");

  // A quick click on the blue peg of the palette row puts a blue peg into field 1.
  move(at(47, 423));
  ASSERT_TRUE(RunOn(display, "xdotool click 1"));
  bool blue = false;
  for (const Clock::time_point end = Clock::now() + 2s; !blue && Clock::now() < end;
       std::this_thread::sleep_for(50ms)) {
    const auto screen = XwdImage::Read(x.Framebuffer());
    blue = screen && screen->At(at(50, 315).first, at(50, 315).second) == Rgb{0, 0, 170};
  }
  EXPECT_TRUE(blue) << "the click did not reach the entry";

  game->Signal(SIGTERM);
  EXPECT_EQ(game->WaitFor(1s), 0);
}

struct BreakRequest {
  const char* name;
  int signal;  // 0: the window's close button
};

class ProgramBreak : public ProgramWindow, public testing::WithParamInterface<BreakRequest> {};

TEST_P(ProgramBreak, EndsAtOnceWhileWaitingForAKey) {
  // Time to settle into the wait for a key, which the request has to end.
  std::this_thread::sleep_for(300ms);
  if (GetParam().signal != 0) {
    game->Signal(GetParam().signal);
  } else {
    ASSERT_TRUE(RequestClose(x.DisplayName(), window));
  }
  EXPECT_EQ(game->WaitFor(1s), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryWay, ProgramBreak,
                         testing::Values(BreakRequest{"Sigterm", SIGTERM},
                                         BreakRequest{"Sigint", SIGINT},
                                         BreakRequest{"CloseButton", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e

int main(int argc, char** argv) {
  // Without Xvfb there is nothing to run these tests on; CTest counts this as skipped.
  if (!e2e::XvfbInstalled()) return 77;
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
