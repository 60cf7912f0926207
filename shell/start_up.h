// Start-up with the display check, and the exit sequence that every way out ends with.
#pragma once

namespace shell {

// Opens the graphics screen, or without one shows the message and ends the program.
void StartUp();

// Clears the screen, returns to the text screen and ends the program.
[[noreturn]] void ExitProgram();

}  // namespace shell
