// This keyboard's keys as PC key words: the character code and the scan code of each key.
#pragma once

#include <SDL_keyboard.h>

#include <cstdint>
#include <optional>

#include "platform/pc_keys.h"

namespace platform::sdl {

// The key word a PC gives for the key at `scancode` (its place on the keyboard), which the layout
// names `keycode`, with the modifiers `mod` held; nothing for keys the PC has no word for.
// Letters follow the layout, scan codes the place; the main row and the keypad both type
// "0"…"9", the keypad whatever the NumLock state.
std::optional<KeyCode> KeyCodeOf(SDL_Scancode scancode, SDL_Keycode keycode, std::uint16_t mod);

}  // namespace platform::sdl
