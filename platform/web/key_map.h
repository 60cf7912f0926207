// The browser's keys as PC key words, by KeyboardEvent.code (the place) and .key (the meaning).
#pragma once

#include <optional>
#include <string_view>

#include "platform/pc_keys.h"

namespace platform::web {

struct KeyModifiers {
  bool shift = false, ctrl = false, alt = false, capsLock = false;
};

// The key word a PC gives for the key at `code`, which the layout names `key`; nothing for keys
// the PC has no word for. The rules are the desktop's: letters follow the layout, scan codes the
// place; the main row and the keypad both type "0"…"9".
std::optional<KeyCode> KeyCodeOf(std::string_view code, std::string_view key, KeyModifiers held);

enum class PageKey { None, ToggleFullscreen, ToggleColourView, ToggleSound };

// Alt+Enter (either Enter key) toggles fullscreen, Alt+F (the key the layout names F) the
// colour-blind view and Alt+M the sound, as in the desktop's window; the game never sees them.
PageKey PageKeyOf(std::string_view code, std::string_view key, KeyModifiers held);

}  // namespace platform::web
