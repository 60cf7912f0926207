// The two transfers that end an activity: into the menu afresh, and out of the program.
#pragma once

namespace common {

// Thrown to enter MainMenu at its start from wherever the program is: unwinds the activity it
// ends. It is no std::exception and only the program's loop catches it.
struct MainMenuEntry {};

[[noreturn]] void EnterMainMenu();

// The exit sequence that every way out ends with: clears the screen, returns to the text screen
// and ends the program.
[[noreturn]] void ExitProgram();

}  // namespace common
