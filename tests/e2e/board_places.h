// Where the board shows what, in picture pixels and text cells: the end-to-end tests' one copy.
// It is written from the board as a player sees it, not taken from round/geometry.h, so that the
// tests judge the game's places instead of repeating them.
#pragma once

#include <array>

#include "platform/vga.h"

namespace e2e {

inline constexpr platform::Rgb kWhite{255, 255, 255};  // colour 15, the prompt's and the counts'
inline constexpr platform::Rgb kPaper{0, 85, 0};       // colour 0 on the board

// The left column of fields (the entry row, the solution, the palette) and the guess rows on the
// right, 40 pixels apart.
constexpr int LeftX(int field) {
  return 35 + 40 * (field - 1);
}
constexpr int GuessX(int field) {
  return 422 + 40 * (field - 1);
}
constexpr int GuessY(int row) {
  return 18 + 40 * (row - 1);
}
// The text row of a guess row's counts.
constexpr int CountsRow(int row) {
  return (GuessY(row) + 16) / 16 + 1;
}
inline constexpr int kEntryY = 300, kSolutionY = 340, kPaletteY = 410;
inline constexpr std::array<int, 5> kLeftXs = {LeftX(1), LeftX(2), LeftX(3), LeftX(4), LeftX(5)};
inline constexpr std::array<int, 5> kGuessXs = {GuessX(1), GuessX(2), GuessX(3), GuessX(4),
                                                GuessX(5)};

// Where the palette row holds the peg of a game colour: blue, green, red, magenta, yellow, so
// colour 3 comes last.
constexpr int PaletteX(int colour) {
  constexpr int kField[] = {0, 1, 2, 5, 3, 4};
  return LeftX(kField[colour]);
}

}  // namespace e2e
