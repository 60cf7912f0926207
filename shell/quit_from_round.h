// The short farewell over the board when a round is left with Escape.
#pragma once

namespace shell {

[[noreturn]] void QuitFromRound();

}  // namespace shell
