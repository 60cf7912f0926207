// The mouse and its pointer as the platform has them: the mouse kit's way to the platform.
#include "services/mouse_device.h"

#include "services/system_state.h"

namespace services {

platform::MouseState ReadMouse() {
  return ThePlatform().Mouse();
}

void SetPointerVisible(bool visible) {
  ThePlatform().SetPointerVisible(visible);
}

void ConfinePointer(platform::PointerBounds bounds) {
  ThePlatform().ConfinePointer(bounds);
}

}  // namespace services
