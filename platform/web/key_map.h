// The browser's keys as PC key words, by KeyboardEvent.code (the place) and .key (the meaning).
#pragma once

#include <optional>
#include <string_view>

#include "platform/pc_keys.h"

namespace platform::web {

struct KeyModifiers {
  bool shift = false, ctrl = false, alt = false, capsLock = false, meta = false;
};

// The key word a PC gives for the key at `code`, which the layout names `key`; nothing for keys
// the PC has no word for. The rules are the desktop's: letters follow the layout, scan codes the
// place; the main row and the keypad both type "0"…"9".
std::optional<KeyCode> KeyCodeOf(std::string_view code, std::string_view key, KeyModifiers held);

enum class PageKey {
  None,
  ToggleFullscreen,
  ToggleColourView,
  ToggleSound,
  ToggleAnalysis,
  NextLanguage
};

// Alt+Enter (either Enter key) toggles fullscreen, Alt+F (the key the layout names F) the
// colour-blind view, Alt+M the sound, Alt+A the analysis and Alt+S the next language, as in the
// desktop's window; the game never sees them.
PageKey PageKeyOf(std::string_view code, std::string_view key, KeyModifiers held);

// The keys the page leaves to the browser although a PC has a word for them, so that the
// keyboard is never trapped in the game: Tab and Shift+Tab move the focus between the picture and
// the page's buttons (the game reads Tab only as one more key that fills a field with no colour,
// as any letter does), and a combination with Ctrl, Alt or Meta (reload, find, the address bar,
// the browser's tabs) is the browser's, but for F10, which the trap takes whatever is held.
// The page's own keys (PageKeyOf) come first.
bool IsBrowserKey(std::string_view code, KeyModifiers held);

}  // namespace platform::web
