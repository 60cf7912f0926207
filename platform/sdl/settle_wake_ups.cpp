// Lets SDL's last wake-up reach a window before the window is destroyed.
#include "platform/sdl/settle_wake_ups.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace platform::sdl {

void SettleWakeUps(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
  for (int i = 0; i < 2; ++i) XSync(info.info.x11.display, False);
  SDL_Delay(2);
  XSync(info.info.x11.display, False);
}

}  // namespace platform::sdl
