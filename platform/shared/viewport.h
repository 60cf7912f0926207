// Where the picture sits in a window: the integer scale, the letterbox, and the mapping both ways.
#pragma once

#include "platform/platform.h"

namespace platform {

// The largest whole multiple of 640×480 that fits into width × height, at least 1.
int LargestScale(int width, int height);

struct WindowRect {
  int x, y, width, height;
  friend constexpr bool operator==(const WindowRect&, const WindowRect&) = default;
};

struct PicturePoint {
  int x, y;
  friend constexpr bool operator==(PicturePoint, PicturePoint) = default;
};

// A block of picture pixels from (0, 0) on.
struct PictureExtent {
  int columns, rows;
  friend constexpr bool operator==(PictureExtent, PictureExtent) = default;
};

// The picture at the largest scale that fits the window, centred between black bars. A window
// smaller than the picture shows its top-left part at scale 1.
struct Viewport {
  int scale = 1;
  int left = 0, top = 0;  // window pixels of picture pixel (0, 0)

  static Viewport Fit(int windowWidth, int windowHeight);
  // The picture pixel under a window pixel; points on the bars go to the nearest edge pixel.
  PicturePoint PictureAt(int windowX, int windowY) const;
  // The window pixels covered by a rectangle of picture pixels (inclusive bounds).
  WindowRect WindowOf(const PointerBounds& bounds) const;
  // The whole picture pixels that a surface of this size holds from the viewport's corner on;
  // none when it ends before the corner, as a surface can that lags behind a resized window.
  PictureExtent ExtentOn(int surfaceWidth, int surfaceHeight) const;
  friend constexpr bool operator==(const Viewport&, const Viewport&) = default;
};

}  // namespace platform
