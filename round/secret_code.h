// The hidden code of five game colours, made afresh for each round on one of the two levels.
#pragma once

#include "round/round_state.h"

namespace rounds {

// "LEICHT": every colour of SecretCode exactly once. Continues into the board.
[[noreturn]] void MakeEasyCode();
// "SCHWER": each position of SecretCode drawn on its own. Continues into the board.
[[noreturn]] void MakeHardCode();

// The next code made is `chosen`'s for its level instead of a draw; the ones after it are drawn.
void ChooseNextCode(const ChosenCode& chosen);

// The draws themselves, from the random source as it was seeded. Each position is written as
// it is drawn, so a reveal in between shows the new positions beside the old ones.
void DrawEasyCode(Code& code);
void DrawHardCode(Code& code);

}  // namespace rounds
