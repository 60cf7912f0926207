// The colour-blind view: which colours it replaces, and that its peg colours stay apart under
// the common colour-vision deficiencies, simulated.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/colour_view.h"

namespace {

using platform::ColourView;
using platform::kDefaultPalette;
using platform::Rgb;
using platform::VisibleColours;

TEST(ColourView, TheNormalViewShowsThePaletteAndTheOtherReplacesOnlyThePegColours) {
  std::array<std::uint8_t, 16> palette = kDefaultPalette;
  palette[0] = 0x10;  // the game's background setting
  const auto normal = VisibleColours(palette, ColourView::Normal);
  const auto view = VisibleColours(palette, ColourView::ColourBlind);
  for (std::size_t i = 0; i < 16; ++i) {
    EXPECT_EQ(normal[i], platform::RgbOf(palette[i])) << i;
    const bool peg = i == 1 || i == 2 || i == 4 || i == 5 || i == 14;
    EXPECT_EQ(view[i] != normal[i], peg) << i;
  }
  palette[4] = 0x3F;  // an entry that no longer holds its usual colour is shown as it is
  EXPECT_EQ(VisibleColours(palette, ColourView::ColourBlind)[4], (Rgb{255, 255, 255}));
}

// Colour-vision deficiencies simulated on linear sRGB (full severity), compared in CIELAB.
using Matrix = std::array<std::array<double, 3>, 3>;
struct Vision {
  std::string name;
  Matrix m;
};
const Vision kVisions[] = {
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868},
       {0.114503, 0.786281, 0.099216},
       {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968},
       {0.280085, 0.672501, 0.047413},
       {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779},
       {-0.078411, 0.930809, 0.147602},
       {0.004733, 0.691367, 0.303900}}}},
};

using Lab = std::array<double, 3>;

Lab Seen(Rgb rgb, const Matrix& m) {
  auto linear = [](std::uint8_t c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  const double in[3] = {linear(rgb.r), linear(rgb.g), linear(rgb.b)};
  double c[3];
  for (int i = 0; i < 3; ++i) {
    c[i] = std::clamp(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2], 0.0, 1.0);
  }
  const double x = (0.4124 * c[0] + 0.3576 * c[1] + 0.1805 * c[2]) / 0.95047;
  const double y = 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
  const double z = (0.0193 * c[0] + 0.1192 * c[1] + 0.9505 * c[2]) / 1.08883;
  auto f = [](double t) {
    return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
  };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double Distance(const Lab& a, const Lab& b) {
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

// The smallest CIE76 difference between two peg colours, or a peg colour and the board's
// background, grey or white, over all four visions.
double SmallestDifference(const std::array<Rgb, 16>& colours) {
  const std::size_t pegs[] = {1, 2, 4, 5, 14};
  const Rgb board[] = {{0, 85, 0}, {170, 170, 170}, {255, 255, 255}};
  double smallest = 1e9;
  for (const Vision& v : kVisions) {
    for (std::size_t i = 0; i < 5; ++i) {
      const Lab a = Seen(colours[pegs[i]], v.m);
      for (std::size_t j = i + 1; j < 5; ++j) {
        smallest = std::min(smallest, Distance(a, Seen(colours[pegs[j]], v.m)));
      }
      for (Rgb b : board) smallest = std::min(smallest, Distance(a, Seen(b, v.m)));
    }
  }
  return smallest;
}

TEST(ColourView, ThePegColoursStayApartUnderEveryDeficiencyWhereTheUsualOnesDoNot) {
  std::array<std::uint8_t, 16> palette = kDefaultPalette;
  palette[0] = 0x10;
  EXPECT_LT(SmallestDifference(VisibleColours(palette, ColourView::Normal)), 10);
  EXPECT_GT(SmallestDifference(VisibleColours(palette, ColourView::ColourBlind)), 30);
}

}  // namespace
