// BUNTER KNOBEL in a browser page: the game on the page's platform, and the page's way in.
#include <emscripten.h>

#include "platform/web/web_platform.h"
#include "shell/program.h"

namespace {
platform::web::WebPlatform* thePlatform = nullptr;
}

extern "C" {

// What the page does with the key: 0 leaves it to the browser, 1 keeps it, 2 toggles fullscreen,
// 3 the sound. `held`: 1 Shift, 2 Ctrl, 4 Alt, 8 CapsLock.
EMSCRIPTEN_KEEPALIVE int knobel_key_down(const char* code, const char* key, int held) {
  if (!thePlatform) return 0;
  return int(thePlatform->KeyDown(
      code, key, {bool(held & 1), bool(held & 2), bool(held & 4), bool(held & 8)}));
}

// `kind`: 0 moved, 1 pressed, 2 released; picture pixels.
EMSCRIPTEN_KEEPALIVE void knobel_pointer(int kind, int x, int y) {
  if (thePlatform) thePlatform->Pointer(platform::web::WebPlatform::PointerKind(kind), x, y);
}

}  // extern "C"

int main() {
  platform::web::WebPlatform platform;
  thePlatform = &platform;
  const int status = shell::RunProgram(platform);
  thePlatform = nullptr;
  return status;
}
