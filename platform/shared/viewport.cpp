// Where the picture sits in a window: the integer scale, the letterbox, and the mapping both ways.
#include "platform/shared/viewport.h"

#include <algorithm>

#include "platform/shared/floor_divide.h"

namespace platform {

// Fit chooses the scale and the black bars for a window, and the other methods convert with scale,
// left and top alone, so a resized window needs a new Viewport.
int LargestScale(int width, int height) {
  return std::max(1, std::min(width / kScreenWidth, height / kScreenHeight));
}

Viewport Viewport::Fit(int windowWidth, int windowHeight) {
  const int scale = LargestScale(windowWidth, windowHeight);
  // A 1500×1000 window gets scale 2 and bars of 110 at the left and 20 at the top. For a smaller
  // window the differences are negative and the bars stay at 0.
  return {scale, std::max(0, (windowWidth - kScreenWidth * scale) / 2),
          std::max(0, (windowHeight - kScreenHeight * scale) / 2)};
}

PicturePoint Viewport::PictureAt(int windowX, int windowY) const {
  return {std::clamp(FloorDivide(windowX - left, scale), 0, kScreenWidth - 1),
          std::clamp(FloorDivide(windowY - top, scale), 0, kScreenHeight - 1)};
}

WindowRect Viewport::WindowOf(const PointerBounds& bounds) const {
  // The bounds are inclusive, hence the +1: columns 2 to 4 at scale 2 are 6 window pixels wide.
  return {left + bounds.left * scale, top + bounds.top * scale,
          (bounds.right - bounds.left + 1) * scale, (bounds.bottom - bounds.top + 1) * scale};
}

PictureExtent Viewport::ExtentOn(int surfaceWidth, int surfaceHeight) const {
  const int columns = std::min(kScreenWidth, FloorDivide(surfaceWidth - left, scale));
  const int rows = std::min(kScreenHeight, FloorDivide(surfaceHeight - top, scale));
  if (columns <= 0 || rows <= 0) return {0, 0};
  return {columns, rows};
}

}  // namespace platform
