// The game board: frames, logo, buttons, entry row, palette row and the first guess row.
#pragma once

namespace rounds {

// Draws the board with its opening animation and tones, then starts the guess entry.
[[noreturn]] void BoardSetUp();

}  // namespace rounds
