// The whole run of the game: start-up, then the menu entered afresh after every ending.
#pragma once

#include "platform/platform.h"

namespace shell {

// Runs the game on `platform` until it ends; returns the process's exit status.
int RunProgram(platform::Platform& platform);

}  // namespace shell
