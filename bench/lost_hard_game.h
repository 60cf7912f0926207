// The whole game that the speed benchmarks play.
#pragma once

#include <string_view>

namespace bench {

// The hard level, eleven guesses that all miss the code of this clock, and the loss ending,
// which returns to the menu; the run ends when the menu waits for a key.
inline constexpr std::string_view kLostHardGame = R"(clock 36000
wait 0.5
key F3
wait 3
type 11111
wait 3.5
type 22222
wait 3.5
type 33333
wait 3.5
type 44444
wait 3.5
type 55555
wait 3.5
type 12345
wait 3.5
type 54321
wait 3.5
type 13524
wait 3.5
type 24153
wait 3.5
type 35241
wait 3.5
type 41532
)";

}  // namespace bench
