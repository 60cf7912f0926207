// The short farewell over the board when a round is left with Escape.
#pragma once

namespace rounds {

[[noreturn]] void QuitFromRound();

}  // namespace rounds
