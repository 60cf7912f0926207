// The colours a person sees: the palette as it is, or a view for colour-blind players.
#pragma once

#include <array>
#include <cstdint>

#include "platform/vga.h"

namespace platform {

enum class ColourView { Normal, ColourBlind };

// The colour-blind view replaces the five peg colours (blue 1, green 2, red 4, magenta 5 and
// yellow 14, while their palette entries hold their usual values) by colours that stay apart
// under protanopia, deuteranopia and tritanopia, and from the board's green, grey and white.
// Only what is shown changes: the picture's colour numbers and the palette stay as they are.
inline constexpr std::array<std::uint8_t, 5> kPegColourNumbers = {1, 2, 4, 5, 14};
inline constexpr std::array<Rgb, 5> kColourBlindPegColours = {
    Rgb{119, 119, 255}, Rgb{0, 255, 153}, Rgb{221, 136, 51}, Rgb{136, 0, 119}, Rgb{255, 204, 0}};

constexpr std::array<Rgb, 16> VisibleColours(const std::array<std::uint8_t, 16>& palette,
                                             ColourView view) {
  std::array<Rgb, 16> colours{};
  for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = RgbOf(palette[i]);
  if (view == ColourView::ColourBlind) {
    for (std::size_t k = 0; k < kPegColourNumbers.size(); ++k) {
      const std::size_t number = kPegColourNumbers[k];
      if (palette[number] == kDefaultPalette[number]) colours[number] = kColourBlindPegColours[k];
    }
  }
  return colours;
}

}  // namespace platform
