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

// The draws themselves, from the random source as it was seeded. Each position is written as
// it is drawn, so a reveal in between shows the new positions beside the old ones.
void DrawEasyCode(Code& code);
void DrawHardCode(Code& code);

void ResetSecretCode();

}  // namespace rounds
