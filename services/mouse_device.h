// The mouse and its pointer as the platform has them: the mouse kit's way to the platform.
#pragma once

#include "platform/platform.h"

namespace services {

// The mouse as the platform reports it now: position, button, where the button went down.
platform::MouseState ReadMouse();
void SetPointerVisible(bool visible);
void ConfinePointer(platform::PointerBounds bounds);

}  // namespace services
