// The entry of a guess: five fields, each a digit key or a click on a peg of the palette row.
#pragma once

#include <array>

#include "services/input.h"

namespace rounds {

// The number (1…11) of the row being entered and evaluated.
extern int RowCounter;
// The keys of the five fields exactly as they were read.
extern std::array<services::KeyString, 5> FieldKeys;

// Shows and confines the pointer, then takes rows until the round ends.
[[noreturn]] void StartGuessEntry();

}  // namespace rounds
