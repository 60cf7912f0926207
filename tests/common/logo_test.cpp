// The title logo: its letters measured on the drawn picture, and the picture itself.
#include "common/logo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "services/drawing.h"
#include "services/screen_state.h"
#include "services/system.h"
#include "shell/fresh_run.h"
#include "tests/support/golden.h"
#include "tests/support/null_platform.h"

namespace {

using platform::kScreenHeight;
using platform::kScreenWidth;

constexpr int kLogoColour = 14;
constexpr int kLeft = 40, kRight = 223;       // both lines
constexpr std::array kLineTops = {160, 215};  // "BUNTER", "KNOBEL"
constexpr int kLetterHeight = 47;
constexpr int kGap = 3;  // blank columns between neighbouring letters

struct Box {
  int left, top, right, bottom;
  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
  bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// The counters each letter keeps open, in reading order of both lines.
struct LetterCase {
  char letter;
  int counters;
};
constexpr LetterCase kLetters[] = {
    {'B', 2}, {'U', 0}, {'N', 0}, {'T', 0}, {'E', 0}, {'R', 1},  // first line
    {'K', 0}, {'N', 0}, {'O', 1}, {'B', 2}, {'E', 0}, {'L', 0}};

// A hole smaller than this is a pixel the fill missed, not a counter.
constexpr int kMinCounterPixels = 50;

class TitleLogoTest : public testing::Test {
 protected:
  void SetUp() override {
    services::SetScreenMode(services::kGraphicsMode);
    services::ClearScreen();
    services::SetColours(15, 144);  // the menu's colours, so the golden looks like the menu
    services::RunDrawing(common::TitleLogo());
  }

  static int Pixel(int x, int y) { return services::Screen().display.Pixel(x, y); }

  // The patches of `colour` within `box`, 8- or 4-connected, each with its bounding box and size.
  struct Patch {
    Box box;
    int pixels;
  };
  static std::vector<Patch> Patches(int colour, Box box, bool eightConnected) {
    std::vector<Patch> patches;
    std::vector<bool> seen(std::size_t(kScreenWidth * kScreenHeight));
    auto index = [](int x, int y) { return std::size_t(y * kScreenWidth + x); };
    for (int y0 = box.top; y0 <= box.bottom; ++y0) {
      for (int x0 = box.left; x0 <= box.right; ++x0) {
        if (Pixel(x0, y0) != colour || seen[index(x0, y0)]) continue;
        Patch patch{{x0, y0, x0, y0}, 0};
        std::vector<services::Point> todo = {{x0, y0}};
        seen[index(x0, y0)] = true;
        while (!todo.empty()) {
          const auto [x, y] = todo.back();
          todo.pop_back();
          ++patch.pixels;
          patch.box = {std::min(patch.box.left, x), std::min(patch.box.top, y),
                       std::max(patch.box.right, x), std::max(patch.box.bottom, y)};
          for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
              if (!eightConnected && dx != 0 && dy != 0) continue;
              const int nx = x + dx, ny = y + dy;
              if (!box.Contains(nx, ny) || seen[index(nx, ny)] || Pixel(nx, ny) != colour) {
                continue;
              }
              seen[index(nx, ny)] = true;
              todo.push_back({nx, ny});
            }
          }
        }
        patches.push_back(patch);
      }
    }
    return patches;
  }

  // The letters in reading order: line by line, left to right.
  static std::vector<Box> Letters() {
    std::vector<Box> letters;
    for (const Patch& patch :
         Patches(kLogoColour, {0, 0, kScreenWidth - 1, kScreenHeight - 1}, true)) {
      letters.push_back(patch.box);
    }
    std::ranges::sort(letters, {}, [](const Box& b) { return std::pair(b.top, b.left); });
    return letters;
  }

  test_support::NullPlatform platform_;
  shell::FreshRun run_{platform_};
};

TEST_F(TitleLogoTest, IsOneStringThatBeginsWithAMoveToTheFirstCorner) {
  EXPECT_TRUE(common::TitleLogo().starts_with("bm40,160"));
  // Every letter is filled by the string itself.
  std::size_t fills = 0;
  for (auto at = common::TitleLogo().find("p14,14"); at != std::string_view::npos;
       at = common::TitleLogo().find("p14,14", at + 1)) {
    ++fills;
  }
  EXPECT_EQ(fills, std::size(kLetters));
}

TEST_F(TitleLogoTest, HasTwelveLettersOnTwoLinesWithThreeBlankColumnsBetween) {
  const std::vector<Box> letters = Letters();
  ASSERT_EQ(letters.size(), std::size(kLetters));
  for (std::size_t i = 0; i < letters.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "letter " << i + 1 << " " << kLetters[i].letter);
    const Box& b = letters[i];
    const std::size_t column = i % 6;
    EXPECT_EQ(b.top, kLineTops[i / 6]);
    EXPECT_EQ(b.Height(), kLetterHeight);
    EXPECT_GE(b.Width(), 17);
    EXPECT_LE(b.Width(), 31);
    if (column == 0) {
      EXPECT_EQ(b.left, kLeft);
    } else {
      EXPECT_EQ(b.left - letters[i - 1].right - 1, kGap);
    }
    if (column == 5) {
      EXPECT_EQ(b.right, kRight);
    }
    // The outline starts on the corner, and the seed two pixels in lies inside the letter.
    EXPECT_EQ(Pixel(b.left, b.top), kLogoColour);
    EXPECT_EQ(Pixel(b.left + 2, b.top + 2), kLogoColour);
  }
}

TEST_F(TitleLogoTest, PaintsNothingOutsideTheTwoLines) {
  const std::array lines = {Box{kLeft, kLineTops[0], kRight, kLineTops[0] + kLetterHeight - 1},
                            Box{kLeft, kLineTops[1], kRight, kLineTops[1] + kLetterHeight - 1}};
  int stray = 0, foreign = 0;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const bool inside = lines[0].Contains(x, y) || lines[1].Contains(x, y);
      if (!inside && Pixel(x, y) != 0) ++stray;
      if (Pixel(x, y) != 0 && Pixel(x, y) != kLogoColour) ++foreign;
    }
  }
  EXPECT_EQ(stray, 0);
  EXPECT_EQ(foreign, 0);
}

// Inside a letter's box, a dark patch that does not reach the box's edge is enclosed by the
// letter: it must be one of the letter's counters, never a part the fill left out.
TEST_F(TitleLogoTest, FillsEveryLetterSolidAndKeepsOnlyItsCounters) {
  const std::vector<Box> letters = Letters();
  ASSERT_EQ(letters.size(), std::size(kLetters));
  for (std::size_t i = 0; i < letters.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "letter " << i + 1 << " " << kLetters[i].letter);
    const Box& b = letters[i];
    int counters = 0;
    for (const Patch& hole : Patches(0, b, false)) {
      const bool open = hole.box.left == b.left || hole.box.right == b.right ||
                        hole.box.top == b.top || hole.box.bottom == b.bottom;
      if (open) continue;
      ++counters;
      EXPECT_GE(hole.pixels, kMinCounterPixels)
          << "unfilled patch at " << hole.box.left << "," << hole.box.top;
    }
    EXPECT_EQ(counters, kLetters[i].counters);
  }
}

TEST_F(TitleLogoTest, LeavesThePenAboveTheLastLetterAndTheBackgroundColourSet) {
  const Box last = Letters().back();
  EXPECT_EQ(services::Screen().pen, (services::Point{last.left + 2, last.top - 2}));
  EXPECT_EQ(services::Screen().drawingColour, 0);
}

TEST_F(TitleLogoTest, DrawsTheSamePictureFromAnyPenPosition) {
  const auto first = services::Screen().display.pixels;
  services::ClearScreen();
  services::RunDrawing("bm600,5");
  services::RunDrawing(common::TitleLogo());
  EXPECT_TRUE(services::Screen().display.pixels == first);
}

TEST_F(TitleLogoTest, MatchesTheGoldenPicture) {
  test_support::ExpectMatchesGolden(services::Screen().display, "title_logo");
}

}  // namespace
