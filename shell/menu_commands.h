// The menu's key loop and the two information pages.
#pragma once

namespace shell {

// Waits for F1, F2, F3, F5 or Escape and goes where the key leads; other keys are ignored.
[[noreturn]] void MenuKeyLoop();

}  // namespace shell
