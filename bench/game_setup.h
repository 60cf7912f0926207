// Puts the game's program-wide state where a fresh run of the program starts it.
#pragma once

#include "platform/platform.h"

namespace bench {

// As the program does before its start-up, then the graphics screen as the start-up opens it.
void StartFreshGame(platform::Platform& platform);

}  // namespace bench
