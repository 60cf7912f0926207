// The whole run of the game: start-up, then the menu entered afresh after every ending.
#pragma once

#include "platform/platform.h"

namespace shell {

// Thrown to enter MainMenu at its start from wherever the program is: unwinds the activity it
// ends. It is no std::exception and only the program's loop catches it.
struct MainMenuEntry {};

[[noreturn]] void EnterMainMenu();

// Runs the game on `platform` until it ends; returns the process's exit status.
int RunProgram(platform::Platform& platform);

}  // namespace shell
