// This keyboard's keys as PC key words: the character code and the scan code of each key.
#include "platform/sdl/key_map.h"

#include <array>
#include <cstdint>

namespace platform::sdl {

namespace {

// Turns a key press into the PC key word for it by testing the scancode against ranges first and a
// table last. KeyCodeOf ranks the held modifiers once, then tries function keys, letters, the main
// digit row and the keypad; what is left is looked up in kNamedKeys, whose words take no modifier.
// It keeps no state, so the same input gives the same answer.
struct NamedKey {
  SDL_Scancode scancode;
  KeyCode key;
};
constexpr std::array<NamedKey, 16> kNamedKeys = {{
    {SDL_SCANCODE_ESCAPE, kEscapeKey},
    {SDL_SCANCODE_RETURN, kEnterKey},
    {SDL_SCANCODE_KP_ENTER, kEnterKey},
    {SDL_SCANCODE_TAB, kTabKey},
    {SDL_SCANCODE_BACKSPACE, kBackspaceKey},
    {SDL_SCANCODE_SPACE, kSpaceKey},
    {SDL_SCANCODE_UP, kUpKey},
    {SDL_SCANCODE_DOWN, kDownKey},
    {SDL_SCANCODE_LEFT, kLeftKey},
    {SDL_SCANCODE_RIGHT, kRightKey},
    {SDL_SCANCODE_HOME, kHomeKey},
    {SDL_SCANCODE_END, kEndKey},
    {SDL_SCANCODE_PAGEUP, kPageUpKey},
    {SDL_SCANCODE_PAGEDOWN, kPageDownKey},
    {SDL_SCANCODE_INSERT, kInsertKey},
    {SDL_SCANCODE_DELETE, kDeleteKey},
}};

// SDL counts both digit rows from 1 to 9 and puts 0 last.
int DigitAt(int place) {
  // Place 0 gives 1, place 8 gives 9, and place 9 gives 10 % 10 = 0.
  return (place + 1) % 10;
}

}  // namespace

std::optional<KeyCode> KeyCodeOf(SDL_Scancode scancode, SDL_Keycode keycode, std::uint16_t mod) {
  const Modifier modifier = RankedModifier(mod & KMOD_SHIFT, mod & KMOD_CTRL, mod & KMOD_ALT);
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
    return FunctionKey(1 + scancode - SDL_SCANCODE_F1, modifier);
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
    // A letter place on which the layout puts something other than a to z yields nothing; the
    // subtraction from SDLK_a below relies on this check.
    if (keycode < SDLK_a || keycode > SDLK_z) return {};
    // On a German layout the place Y types z, so LetterKey gets 'y' for the place and 'z' for the
    // character. Shift and Caps Lock together cancel out.
    return LetterKey(char('a' + (scancode - SDL_SCANCODE_A)), char('a' + (keycode - SDLK_a)),
                     modifier, bool(mod & KMOD_SHIFT) != bool(mod & KMOD_CAPS));
  }
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_0)
    return MainRowDigitKey(DigitAt(scancode - SDL_SCANCODE_1), modifier);
  if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_0)
    return KeypadDigit(DigitAt(scancode - SDL_SCANCODE_KP_1));
  for (const NamedKey& named : kNamedKeys)
    if (named.scancode == scancode) return named.key;
  return {};
}

}  // namespace platform::sdl
