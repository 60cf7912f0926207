// A layer of colour numbers that a window shows over the game's picture, leaving the picture as
// it is: the desktop's analysis view.
#pragma once

#include <array>
#include <cstdint>

#include "platform/vga.h"

namespace platform {

struct PictureCover {
  // Where the cover is clear, the picture shows through.
  static constexpr std::uint8_t kClear = 0xFF;
  // Colour numbers 0…15, shown through the picture's palette and colour view, or kClear.
  std::array<std::uint8_t, kScreenWidth * kScreenHeight> pixels;

  PictureCover() { pixels.fill(kClear); }
  std::uint8_t& Pixel(int x, int y) { return pixels[std::size_t(y * kScreenWidth + x)]; }
  std::uint8_t Pixel(int x, int y) const { return pixels[std::size_t(y * kScreenWidth + x)]; }
};

}  // namespace platform
