// A fixture with a fresh graphics screen on a platform that does nothing, and pixel helpers.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <vector>

#include "platform/platform.h"
#include "services/screen_state.h"
#include "services/system.h"
#include "shell/fresh_run.h"
#include "tests/support/null_platform.h"

namespace drawing_test {

using Picture = std::array<std::uint8_t, platform::kScreenWidth * platform::kScreenHeight>;

class GraphicsScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { services::SetScreenMode(services::kGraphicsMode); }

  static const Picture& Pixels() { return services::Screen().display.pixels; }
  static int PixelAt(int x, int y) { return services::Screen().display.Pixel(x, y); }
  static services::Point Pen() { return services::Screen().pen; }
  static long CountOf(int colour) { return std::count(Pixels().begin(), Pixels().end(), colour); }
  static long DrawnCount() { return long(Pixels().size()) - CountOf(0); }

  test_support::NullPlatform platform_;
  shell::FreshRun run_{platform_};
};

// A horizontal, vertical or exactly diagonal run of pixels, both ends included.
struct Segment {
  services::Point from, to;
  int colour;
};

inline int Sign(int v) {
  return (v > 0) - (v < 0);
}

// The picture that plotting `segments` in order on a cleared screen gives; pixels off the
// screen are dropped.
inline Picture Plotted(const std::vector<Segment>& segments) {
  Picture picture{};
  for (const Segment& s : segments) {
    const int dx = s.to.x - s.from.x, dy = s.to.y - s.from.y;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    EXPECT_TRUE(dx == 0 || dy == 0 || std::abs(dx) == std::abs(dy)) << "not a straight run";
    for (int i = 0; i <= steps; ++i) {
      const int x = s.from.x + Sign(dx) * i, y = s.from.y + Sign(dy) * i;
      if (x >= 0 && y >= 0 && x < platform::kScreenWidth && y < platform::kScreenHeight)
        picture[std::size_t(y * platform::kScreenWidth + x)] = std::uint8_t(s.colour);
    }
  }
  return picture;
}

// How two pictures differ, or nothing when they agree.
inline ::testing::AssertionResult SamePixels(const Picture& actual, const Picture& expected) {
  const auto mismatch = std::mismatch(actual.begin(), actual.end(), expected.begin());
  if (mismatch.first == actual.end()) return ::testing::AssertionSuccess();
  const auto at = mismatch.first - actual.begin();
  const long count = std::inner_product(actual.begin(), actual.end(), expected.begin(), 0L,
                                        std::plus<>(), std::not_equal_to<>());
  return ::testing::AssertionFailure()
         << count << " pixels differ, the first at (" << at % platform::kScreenWidth << ", "
         << at / platform::kScreenWidth << "): colour " << int(*mismatch.first) << ", expected "
         << int(*mismatch.second);
}

}  // namespace drawing_test
