// The end of a won round: the win tones, the solution row and the dotted guess rows.
#pragma once

namespace rounds {

[[noreturn]] void WinSequence();

}  // namespace rounds
