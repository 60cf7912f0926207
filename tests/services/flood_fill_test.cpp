// The flood fill: 4-connected, bounded by the border colour and the screen's edges.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "services/drawing.h"
#include "tests/services/graphics_screen_test.h"

namespace drawing_test {
namespace {
using platform::kScreenHeight;
using platform::kScreenWidth;
using services::FloodFill;
using services::Point;
using services::RunDrawing;

class FloodFillTest : public GraphicsScreenTest {};

// A diamond of one-pixel diagonal strokes around (110, 100): |dx| + |dy| ≤ 10 holds 221 pixels.
TEST_F(FloodFillTest, StaysInsideAnOutlineOfDiagonalStrokes) {
  RunDrawing("bm110,90 c14 f10 g10 h10 e10 bm110,100 p14,14");
  EXPECT_EQ(CountOf(14), 221);
  EXPECT_EQ(DrawnCount(), 221);
  EXPECT_EQ(PixelAt(110, 100), 14);
  EXPECT_EQ(PixelAt(105, 95), 14);
  EXPECT_EQ(PixelAt(104, 95), 0);
  EXPECT_EQ(Pen(), (Point{110, 100}));  // P leaves the pen where it was
}

TEST_F(FloodFillTest, PaintCommandTakesItsColoursModulo16) {
  RunDrawing("c4 bm100,100 r10 d10 l10 u10 bm105,105 p18,20");
  EXPECT_EQ(CountOf(2), 9 * 9);
  EXPECT_EQ(CountOf(4), 40);
  EXPECT_EQ(DrawnCount(), 81 + 40);
}

TEST_F(FloodFillTest, StartOnTheBorderColourPaintsNothing) {
  RunDrawing("c14 bm50,50 r10 bm55,50");
  const Picture before = Pixels();
  RunDrawing("p14,14");
  EXPECT_TRUE(SamePixels(Pixels(), before));
}

TEST_F(FloodFillTest, StartOffTheScreenPaintsNothingButMovesThePen) {
  for (const Point start : {Point{-1, 5}, Point{640, 0}, Point{0, 480}, Point{3, -1}}) {
    FloodFill(start.x, start.y, 3);
    EXPECT_EQ(DrawnCount(), 0);
    EXPECT_EQ(Pen(), start);
  }
}

TEST_F(FloodFillTest, PenIsTheStartRoundedHalfToEven) {
  FloodFill(2.5, 3.5, 3);
  EXPECT_EQ(Pen(), (Point{2, 4}));
  FloodFill(-0.5, 6.7, 3);
  EXPECT_EQ(Pen(), (Point{0, 7}));
}

TEST_F(FloodFillTest, FillsTheWholeScreen) {
  FloodFill(320, 240, 3);
  EXPECT_EQ(CountOf(3), long(kScreenWidth) * kScreenHeight);
}

// Both colours default: the fill to the foreground, the border to the fill.
TEST_F(FloodFillTest, DefaultsToTheForegroundColour) {
  RunDrawing("c9 bm100,100 r10 d10 l10 u10");
  services::SetColours(9);
  FloodFill(105, 105);
  EXPECT_EQ(CountOf(9), 121);
  EXPECT_EQ(DrawnCount(), 121);
}

TEST_F(FloodFillTest, ScreenEdgesBoundTheRegion) {
  RunDrawing("c4 bm0,10 r10 u10");
  FloodFill(2, 2, 4);
  EXPECT_EQ(CountOf(4), 11 * 11);
  EXPECT_EQ(DrawnCount(), 11 * 11);
}

// With fill and border apart, only the border colour bounds the region: a wall of the fill
// colour and pixels of other colours are painted over.
TEST_F(FloodFillTest, OnlyTheBorderColourBoundsAFillOfAnotherColour) {
  RunDrawing("c2 bm110,100 d20 c4 bm100,100 r20 d20 l20 u20 c7 bm115,105 r3");
  FloodFill(105, 110, 2, 4);
  EXPECT_EQ(CountOf(2), 19 * 19);
  EXPECT_EQ(CountOf(4), 80);
  EXPECT_EQ(DrawnCount(), 19 * 19 + 80);
}

// The plain 4-connected search that the scanline fill must agree with.
Picture ReferenceFill(Picture picture, Point start, int fill, int border) {
  auto at = [&picture](int x, int y) -> std::uint8_t& {
    return picture[std::size_t(y * kScreenWidth + x)];
  };
  if (at(start.x, start.y) == border) return picture;
  std::vector<bool> reached(picture.size());
  std::vector<Point> queue{start};
  reached[std::size_t(start.y * kScreenWidth + start.x)] = true;
  for (std::size_t next = 0; next < queue.size(); ++next) {
    const Point p = queue[next];
    for (const Point n :
         {Point{p.x - 1, p.y}, Point{p.x + 1, p.y}, Point{p.x, p.y - 1}, Point{p.x, p.y + 1}}) {
      if (n.x < 0 || n.y < 0 || n.x >= kScreenWidth || n.y >= kScreenHeight) continue;
      const std::size_t i = std::size_t(n.y * kScreenWidth + n.x);
      if (reached[i] || picture[i] == border) continue;
      reached[i] = true;
      queue.push_back(n);
    }
  }
  for (const Point p : queue) at(p.x, p.y) = std::uint8_t(fill);
  return picture;
}

struct NoiseCase {
  unsigned seed;
  int fill, border, other;
};

void PrintTo(const NoiseCase& c, std::ostream* os) {
  *os << "seed " << c.seed << ", fill " << c.fill << ", border " << c.border;
}

class FloodFillNoiseTest : public GraphicsScreenTest,
                           public ::testing::WithParamInterface<NoiseCase> {};

// Random pictures of 40 % border, 35 % colour 0 and 25 % another colour: ragged regions with
// many holes and pockets.
TEST_P(FloodFillNoiseTest, AgreesWithThePlainSearch) {
  const NoiseCase& c = GetParam();
  std::mt19937 random(c.seed);
  std::uniform_int_distribution<int> percent(0, 99);
  auto& pixels = services::MutableScreen().display.pixels;
  for (auto& pixel : pixels) {
    const int p = percent(random);
    pixel = std::uint8_t(p < 40 ? c.border : p < 75 ? 0 : c.other);
  }
  pixels[std::size_t(240 * kScreenWidth + 320)] = 0;
  const Picture expected = ReferenceFill(pixels, {320, 240}, c.fill, c.border);
  FloodFill(320, 240, c.fill, c.border);
  EXPECT_TRUE(SamePixels(Pixels(), expected));
}

INSTANTIATE_TEST_SUITE_P(Pictures, FloodFillNoiseTest,
                         ::testing::Values(NoiseCase{1, 14, 14, 5}, NoiseCase{2, 14, 14, 5},
                                           NoiseCase{3, 2, 4, 2}, NoiseCase{4, 2, 4, 2},
                                           NoiseCase{5, 0, 7, 3}));

}  // namespace
}  // namespace drawing_test
