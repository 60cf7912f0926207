// Start-up with the display check.
#pragma once

namespace shell {

// Opens the graphics screen, or without one shows the message and ends the program.
void StartUp();

}  // namespace shell
