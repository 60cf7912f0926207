// What changed between the picture last presented and the next one.
#include "platform/sdl/picture_changes.h"

#include <cstddef>
#include <cstring>

namespace platform::sdl {

// Finds the changed rectangle by comparing the new picture with a kept copy: equal rows are
// trimmed from top and bottom, then the columns are narrowed over the rows between. The copy is
// brought up to date before returning, so each call compares with the one before.
PictureArea PictureChanges::Next(const Display& display) {
  PictureArea area;
  if (all_ || display.palette != palette_) {
    area = PictureArea::Whole();
  } else {
    const auto row = [](int y) { return std::size_t(y) * kScreenWidth; };
    const auto same = [&](int y) {
      return std::memcmp(&display.pixels[row(y)], &pixels_[row(y)], kScreenWidth) == 0;
    };
    int top = 0, bottom = kScreenHeight - 1;
    while (top <= bottom && same(top)) ++top;
    // With every row equal, the copy and the palette already match. Past this line row `top`
    // differs, which stops the search from below.
    if (top > bottom) return {};
    while (same(bottom)) --bottom;
    // Both start beyond the opposite edge, so the first differing row sets them; later rows are
    // searched only outside the span found so far.
    int left = kScreenWidth, right = -1;
    for (int y = top; y <= bottom; ++y) {
      const auto* now = &display.pixels[row(y)];
      const auto* before = &pixels_[row(y)];
      for (int x = 0; x < left; ++x)
        if (now[x] != before[x]) {
          left = x;
          break;
        }
      for (int x = kScreenWidth - 1; x > right; --x)
        if (now[x] != before[x]) {
          right = x;
          break;
        }
    }
    area = {left, top, right - left + 1, bottom - top + 1};
  }
  // The rows outside the area are the same already.
  std::memcpy(&pixels_[std::size_t(area.top) * kScreenWidth],
              &display.pixels[std::size_t(area.top) * kScreenWidth],
              std::size_t(area.rows) * kScreenWidth);
  palette_ = display.palette;
  all_ = false;
  return area;
}

}  // namespace platform::sdl
