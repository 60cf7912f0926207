// The keys that the window takes for itself before the keyboard buffer: the game never sees them.
#include "platform/sdl/window_keys.h"

#include <cstdint>

namespace platform::sdl {

WindowKey WindowKeyOf(SDL_Scancode scancode, SDL_Keycode keycode, std::uint16_t mod) {
  if (!(mod & KMOD_ALT)) return WindowKey::None;
  if (scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER)
    return WindowKey::ToggleFullscreen;
  if (keycode == SDLK_f) return WindowKey::ToggleColourView;
  if (keycode == SDLK_m) return WindowKey::ToggleSound;
  if (keycode == SDLK_a) return WindowKey::ToggleAnalysis;
  if (keycode == SDLK_t) return WindowKey::CopyShareText;
  if (keycode == SDLK_s) return WindowKey::NextLanguage;
  return WindowKey::None;
}

}  // namespace platform::sdl
