// BUNTER KNOBEL in a browser page: the game on the page's platform, and the page's way in.
#include <emscripten.h>

#include "platform/web/web_platform.h"
#include "shell/program.h"

namespace {
platform::web::WebPlatform* thePlatform = nullptr;
}

extern "C" {

// Whether the page keeps the key from the browser. `held`: 1 Shift, 2 Ctrl, 4 Alt, 8 CapsLock.
EMSCRIPTEN_KEEPALIVE bool knobel_key_down(const char* code, const char* key, int held) {
  if (!thePlatform) return false;
  return thePlatform->KeyDown(code, key,
                              {bool(held & 1), bool(held & 2), bool(held & 4), bool(held & 8)});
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
