// The part of the picture to draw and send: every changed pixel inside it, as little else as a
// rectangle allows, and the whole picture whenever what the window shows cannot be trusted.
#include "platform/sdl/picture_changes.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace platform::sdl {
namespace {

struct Change {
  int x, y;
  std::uint8_t colour;
};

struct Case {
  const char* name;
  std::vector<Change> changes;
  PictureArea area;
};

const Case kCases[] = {
    {"nothing", {}, {}},
    {"one pixel", {{100, 200, 4}}, {100, 200, 1, 1}},
    {"the corners' pixels", {{0, 0, 1}, {639, 479, 2}}, PictureArea::Whole()},
    {"two apart: the rectangle around both", {{300, 10, 1}, {20, 400, 2}}, {20, 10, 281, 391}},
    {"the leftmost on a lower row than the rightmost",
     {{500, 61, 7}, {38, 330, 5}, {214, 395, 1}},
     {38, 61, 463, 335}},
    {"the last column of the last row", {{639, 479, 9}}, {639, 479, 1, 1}},
};

TEST(PictureChanges, TheAreaHoldsEveryChangedPixelAndNoMore) {
  auto display = std::make_unique<Display>();
  display->pixels.fill(3);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    PictureChanges changes;
    ASSERT_EQ(changes.Next(*display), PictureArea::Whole());
    ASSERT_TRUE(changes.Next(*display).Empty());
    const auto changed = std::make_unique<Display>(*display);
    for (const Change& p : c.changes) changed->Pixel(p.x, p.y) = p.colour;
    EXPECT_EQ(changes.Next(*changed), c.area);
    // The changed picture is now the one before.
    EXPECT_TRUE(changes.Next(*changed).Empty());
    EXPECT_EQ(changes.Next(*display), c.area);
  }
}

TEST(PictureChanges, APaletteChangeOrALostWindowChangesTheWholePicture) {
  auto display = std::make_unique<Display>();
  PictureChanges changes;
  changes.Next(*display);
  display->palette[0] = 0x10;
  EXPECT_EQ(changes.Next(*display), PictureArea::Whole());
  EXPECT_TRUE(changes.Next(*display).Empty());
  changes.ChangeAll();
  EXPECT_EQ(changes.Next(*display), PictureArea::Whole());
  // A change drawn over the whole picture's frame is remembered as well.
  display->Pixel(7, 8) = 12;
  changes.ChangeAll();
  EXPECT_EQ(changes.Next(*display), PictureArea::Whole());
  EXPECT_TRUE(changes.Next(*display).Empty());
}

}  // namespace
}  // namespace platform::sdl
