// What changed between the picture last presented and the next one: the part to draw and send.
#pragma once

#include <array>
#include <cstdint>

#include "platform/platform.h"

namespace platform::sdl {

// A rectangle of picture pixels; no columns or no rows: nothing.
struct PictureArea {
  int left = 0, top = 0, columns = 0, rows = 0;
  static constexpr PictureArea Whole() { return {0, 0, kScreenWidth, kScreenHeight}; }
  bool Empty() const { return columns <= 0 || rows <= 0; }
  friend constexpr bool operator==(const PictureArea&, const PictureArea&) = default;
};

class PictureChanges {
 public:
  // The next picture counts as changed everywhere: the window lost what it showed, or its
  // colours or the cover over it changed.
  void ChangeAll() { all_ = true; }

  // The smallest rectangle that holds every pixel in which `display` differs from the picture
  // handed in before; the whole picture the first time, after ChangeAll and when the palette
  // changed. From now on, `display` is the picture before.
  PictureArea Next(const Display& display);

 private:
  std::array<std::uint8_t, kScreenWidth * kScreenHeight> pixels_{};
  std::array<std::uint8_t, 16> palette_{};
  bool all_ = true;
};

}  // namespace platform::sdl
