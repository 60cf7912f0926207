// The mouse and its pointer as the platform has them: the mouse kit's way to the platform.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace services {

// The mouse as the platform reports it now: position, button, where the button went down.
platform::MouseState ReadMouse();
void SetPointerVisible(bool visible);
void ConfinePointer(platform::PointerBounds bounds);
// Blocks until the clock reaches tick `tick` or some input arrives, whichever comes first.
void AwaitInputUntilTick(std::int64_t tick);

}  // namespace services
