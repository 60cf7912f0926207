// The hidden code of five game colours, made afresh for each round on one of the two levels.
#pragma once

#include <array>

namespace rounds {

// Game colours 1 blue, 2 green, 3 yellow, 4 red, 5 magenta; 0 before the first round.
using Code = std::array<int, 5>;

// Kept when a round ends, so that a reveal from the menu shows the last round's code.
extern Code SecretCode;
// The board's copy, taken once per round before the board is drawn.
extern Code WorkingCode;

// "LEICHT": every colour exactly once. Continues into the board.
[[noreturn]] void MakeEasyCode();
// "SCHWER": each position drawn on its own. Continues into the board.
[[noreturn]] void MakeHardCode();

void ResetSecretCode();

}  // namespace rounds
