// The keys that the window takes for itself before the keyboard buffer: the game never sees them.
#pragma once

#include <SDL_keyboard.h>

#include <cstdint>

namespace platform::sdl {

enum class WindowKey {
  None,
  ToggleFullscreen,
  ToggleColourView,
  ToggleSound,
  ToggleAnalysis,
  CopyShareText,
  NextLanguage
};

// Alt+Enter (either Enter key) toggles fullscreen; Alt+F ("Farbe", the key that the layout names
// F) toggles the colour-blind view; Alt+M ("Musik", the key the layout names M) toggles the
// sound; Alt+A ("Auswertung") the analysis view; Alt+T ("Teilen") copies what a player shares of
// the last round; Alt+S ("Sprache") chooses the next language. Other modifiers held as well do
// not matter.
WindowKey WindowKeyOf(SDL_Scancode scancode, SDL_Keycode keycode, std::uint16_t mod);

}  // namespace platform::sdl
