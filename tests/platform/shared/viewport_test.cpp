// The integer scale that fits a window or desktop, the letterbox, and mapping points both ways.
#include "platform/shared/viewport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace platform {
namespace {

TEST(Viewport, LargestScaleFitsBothDirectionsAndIsAtLeastOne) {
  struct Case {
    int width, height, scale;
  };
  for (const Case c : {Case{1280, 1024, 2}, Case{1920, 1080, 2}, Case{1920, 1440, 3},
                       Case{2560, 1400, 2}, Case{3840, 2160, 4}, Case{640, 480, 1},
                       Case{1366, 768, 1}, Case{1279, 2000, 1}, Case{500, 300, 1}}) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    EXPECT_EQ(LargestScale(c.width, c.height), c.scale);
  }
}

TEST(Viewport, FitCentresThePictureBetweenBars) {
  struct Case {
    int width, height;
    Viewport expected;
  };
  for (const Case c :
       {Case{1280, 960, {2, 0, 0}}, Case{1400, 1000, {2, 60, 20}}, Case{1920, 1080, {2, 320, 60}},
        Case{801, 600, {1, 80, 60}}, Case{600, 400, {1, 0, 0}}}) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    EXPECT_EQ(Viewport::Fit(c.width, c.height), c.expected);
  }
}

TEST(Viewport, WindowPixelsMapToThePicturePixelUnderThem) {
  const Viewport v{2, 60, 20};
  struct Case {
    int x, y;
    PicturePoint expected;
  };
  for (const Case c :
       {Case{60, 20, {0, 0}}, Case{61, 21, {0, 0}}, Case{62, 22, {1, 1}},
        Case{60 + 2 * 320 + 1, 20 + 2 * 240, {320, 240}}, Case{60 + 1279, 20 + 959, {639, 479}},
        // On the bars: the nearest picture pixel.
        Case{0, 0, {0, 0}}, Case{59, 500, {0, 240}}, Case{1399, 999, {639, 479}},
        Case{700, 19, {320, 0}}}) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(v.PictureAt(c.x, c.y), c.expected);
  }
}

TEST(Viewport, PointerBoundsCoverTheirPicturePixelsExactly) {
  const Viewport v{3, 10, 4};
  for (const PointerBounds b : {PointerBounds{0, 0, 639, 479}, PointerBounds{8, 16, 15, 31},
                                PointerBounds{400, 300, 400, 300}}) {
    SCOPED_TRACE(testing::Message() << b.left << "," << b.top);
    const WindowRect r = v.WindowOf(b);
    EXPECT_EQ(r.width, (b.right - b.left + 1) * 3);
    EXPECT_EQ(r.height, (b.bottom - b.top + 1) * 3);
    EXPECT_EQ(v.PictureAt(r.x, r.y), (PicturePoint{b.left, b.top}));
    EXPECT_EQ(v.PictureAt(r.x + r.width - 1, r.y + r.height - 1),
              (PicturePoint{b.right, b.bottom}));
    // One window pixel further out is outside the bounds.
    EXPECT_EQ(v.PictureAt(r.x + r.width, r.y).x, std::min(b.right + 1, 639));
  }
}

// The frame is copied into the window's surface, which after a resize can still have the old
// size: smaller than the new viewport, even narrower than its left bar.
TEST(Viewport, ExtentOnASurfaceIsWhatItHoldsAndNeverNegative) {
  const Viewport v{2, 60, 20};
  struct Case {
    int width, height;
    PictureExtent expected;
  };
  for (const Case c : {Case{1400, 1000, {640, 480}}, Case{5000, 5000, {640, 480}},
                       Case{1339, 979, {639, 479}}, Case{61, 21, {0, 0}}, Case{62, 22, {1, 1}},
                       // Narrower than the bar, or lower: nothing, not a negative width.
                       Case{59, 1000, {0, 0}}, Case{0, 1000, {0, 0}}, Case{1400, 19, {0, 0}},
                       Case{1400, 0, {0, 0}}}) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    EXPECT_EQ(v.ExtentOn(c.width, c.height), c.expected);
  }
}

}  // namespace
}  // namespace platform
