// Playing the easy level like a player: the board's places, the counts as the screen shows them,
// and the next guess chosen from them until the code is found.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/game_session.h"

namespace e2e {

using Guess = std::array<int, 5>;  // game colours 1…5, field by field

inline constexpr platform::Rgb kWhite{255, 255, 255};  // colour 15, the prompt's and the counts'
inline constexpr platform::Rgb kPaper{0, 85, 0};       // colour 0 on the board

constexpr int LeftX(int field) {
  return 35 + 40 * (field - 1);
}
constexpr int GuessX(int field) {
  return 422 + 40 * (field - 1);
}
constexpr int GuessY(int row) {
  return 18 + 40 * (row - 1);
}
constexpr int CountsRow(int row) {
  return (GuessY(row) + 16) / 16 + 1;
}
inline constexpr int kEntryY = 300, kSolutionY = 340, kPaletteY = 410;
inline constexpr std::array<int, 5> kLeftXs = {LeftX(1), LeftX(2), LeftX(3), LeftX(4), LeftX(5)};
inline constexpr std::array<int, 5> kGuessXs = {GuessX(1), GuessX(2), GuessX(3), GuessX(4),
                                                GuessX(5)};

int Hits(const Guess& a, const Guess& b);
// The easy level's codes: the five colours in every order.
std::vector<Guess> EasyCodes();
// The guess whose worst count leaves the fewest of `codes`; it finds every code within six rows.
Guess NextGuess(const std::vector<Guess>& codes);

std::string PegRowProblem(const XwdImage& screen, const Placement& at, int y,
                          const std::array<int, 5>& xs, const Guess& guess);
// The "Pos" count of a row as its score button shows it beside "Farbe 5".
std::optional<int> ShownPos(const XwdImage& screen, const Placement& at, int row);
// The guess as keys, on the main row of digits or on the keypad.
std::string KeysOf(const Guess& guess, bool keypad);

}  // namespace e2e
