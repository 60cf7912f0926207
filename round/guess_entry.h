// The entry of a guess: five fields, each a digit key or a click on a peg of the palette row.
#pragma once

#include "round/round_state.h"

namespace rounds {

// Shows and confines the pointer, then takes rows until the round ends: RowCounter counts them
// and FieldKeys holds each row's keys.
[[noreturn]] void StartGuessEntry();

}  // namespace rounds
