// The keys that the window takes before the keyboard buffer, and the ones it leaves to the game.
#include "platform/sdl/window_keys.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace platform::sdl {
namespace {

// Each row of the table is one key press with its modifiers, and the single test at the end passes
// it to WindowKeyOf and compares the answer. The rows depend on no earlier press, so they can be
// added or reordered freely. Together they fix that Alt on either side is needed, and that Shift
// or a lock key held with it changes nothing in the combinations listed.
struct Case {
  const char* name;
  // The key's place on the keyboard, whatever the layout prints there. For the letters it must not
  // decide: the place of F with keycode u and Alt gives None.
  SDL_Scancode scancode;
  // What the layout makes of the key, which decides for the letters: keycode f at the place of Y,
  // with Alt, still gives ToggleColourView.
  SDL_Keycode keycode;
  // SDL's modifier bits, several of which may be set at once. KMOD_LALT | KMOD_CAPS must count as
  // Alt, so a comparison with KMOD_LALT alone would fail that row.
  std::uint16_t mod;
  // None means the window does not take the key.
  WindowKey expected;
};

// Beside the presses that are taken stand their near misses: the same key bare or with Ctrl, and
// for the letters the same place under another name. A new Alt key needs both kinds, since the
// taken rows alone would also pass if Alt were ignored.
const Case kCases[] = {
    {"Alt+Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT, WindowKey::ToggleFullscreen},
    {"right Alt+keypad Enter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_RALT,
     WindowKey::ToggleFullscreen},
    {"Alt+Shift+Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT | KMOD_LSHIFT,
     WindowKey::ToggleFullscreen},
    {"Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_NONE, WindowKey::None},
    {"Ctrl+Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LCTRL, WindowKey::None},
    {"Alt+F", SDL_SCANCODE_F, SDLK_f, KMOD_LALT, WindowKey::ToggleColourView},
    {"right Alt+F", SDL_SCANCODE_F, SDLK_f, KMOD_RALT, WindowKey::ToggleColourView},
    {"Alt+F with CapsLock", SDL_SCANCODE_F, SDLK_f, KMOD_LALT | KMOD_CAPS,
     WindowKey::ToggleColourView},
    {"Alt+F where the layout puts F elsewhere", SDL_SCANCODE_Y, SDLK_f, KMOD_LALT,
     WindowKey::ToggleColourView},
    {"Alt at the place of F where the layout names it U", SDL_SCANCODE_F, SDLK_u, KMOD_LALT,
     WindowKey::None},
    {"F", SDL_SCANCODE_F, SDLK_f, KMOD_NONE, WindowKey::None},
    {"Shift+F", SDL_SCANCODE_F, SDLK_f, KMOD_LSHIFT, WindowKey::None},
    {"Ctrl+F", SDL_SCANCODE_F, SDLK_f, KMOD_LCTRL, WindowKey::None},
    {"Alt+A", SDL_SCANCODE_A, SDLK_a, KMOD_LALT, WindowKey::ToggleAnalysis},
    {"right Alt+Shift+A", SDL_SCANCODE_A, SDLK_a, KMOD_RALT | KMOD_LSHIFT,
     WindowKey::ToggleAnalysis},
    {"Alt+A where the layout puts A elsewhere", SDL_SCANCODE_Q, SDLK_a, KMOD_LALT,
     WindowKey::ToggleAnalysis},
    {"Alt at the place of A where the layout names it Q", SDL_SCANCODE_A, SDLK_q, KMOD_LALT,
     WindowKey::None},
    {"A", SDL_SCANCODE_A, SDLK_a, KMOD_NONE, WindowKey::None},
    {"Ctrl+A", SDL_SCANCODE_A, SDLK_a, KMOD_LCTRL, WindowKey::None},
    {"Alt+G", SDL_SCANCODE_G, SDLK_g, KMOD_LALT, WindowKey::None},
    {"Alt+M", SDL_SCANCODE_M, SDLK_m, KMOD_LALT, WindowKey::ToggleSound},
    {"right Alt+M with NumLock", SDL_SCANCODE_M, SDLK_m, KMOD_RALT | KMOD_NUM,
     WindowKey::ToggleSound},
    {"Alt+M where the layout puts M beside L", SDL_SCANCODE_SEMICOLON, SDLK_m, KMOD_LALT,
     WindowKey::ToggleSound},
    {"Alt at the place of M where the layout names it comma", SDL_SCANCODE_M, SDLK_COMMA, KMOD_LALT,
     WindowKey::None},
    {"M", SDL_SCANCODE_M, SDLK_m, KMOD_NONE, WindowKey::None},
    {"Ctrl+M", SDL_SCANCODE_M, SDLK_m, KMOD_LCTRL, WindowKey::None},
    {"Alt+T", SDL_SCANCODE_T, SDLK_t, KMOD_LALT, WindowKey::CopyShareText},
    {"right Alt+T where the layout puts T elsewhere", SDL_SCANCODE_Y, SDLK_t, KMOD_RALT,
     WindowKey::CopyShareText},
    {"Alt at the place of T where the layout names it Z", SDL_SCANCODE_T, SDLK_z, KMOD_LALT,
     WindowKey::None},
    {"T", SDL_SCANCODE_T, SDLK_t, KMOD_NONE, WindowKey::None},
    {"Ctrl+T", SDL_SCANCODE_T, SDLK_t, KMOD_LCTRL, WindowKey::None},
    {"Alt+S", SDL_SCANCODE_S, SDLK_s, KMOD_LALT, WindowKey::NextLanguage},
    {"right Alt+S where the layout puts S elsewhere", SDL_SCANCODE_O, SDLK_s, KMOD_RALT,
     WindowKey::NextLanguage},
    {"Alt at the place of S where the layout names it O", SDL_SCANCODE_S, SDLK_o, KMOD_LALT,
     WindowKey::None},
    {"S", SDL_SCANCODE_S, SDLK_s, KMOD_NONE, WindowKey::None},
    {"Ctrl+S", SDL_SCANCODE_S, SDLK_s, KMOD_LCTRL, WindowKey::None},
    {"Alt+F10, the trap's key", SDL_SCANCODE_F10, SDLK_F10, KMOD_LALT, WindowKey::None},
    {"Alt+1", SDL_SCANCODE_1, SDLK_1, KMOD_LALT, WindowKey::None},
};

TEST(WindowKeys, TakesItsAltKeysAndLeavesEveryOtherKey) {
  for (const Case& c : kCases) {
    // All rows share one expectation, so only this name tells which of them failed; the loop then
    // goes on to the rest.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WindowKeyOf(c.scancode, c.keycode, c.mod), c.expected);
  }
}

}  // namespace
}  // namespace platform::sdl
