// The browser's keys as PC key words, by KeyboardEvent.code (the place) and .key (the meaning).
#include "platform/web/key_map.h"

#include <array>

namespace platform::web {

namespace {

// Keys whose word depends on neither the layout nor the modifiers, so Shift+Tab gives the same
// word as Tab. KeyCodeOf compares the whole code, and only after its rules for function keys,
// letters and digits have not matched.
struct NamedKey {
  std::string_view code;
  KeyCode key;
};
constexpr std::array<NamedKey, 16> kNamedKeys = {{
    {"Escape", kEscapeKey},
    {"Enter", kEnterKey},
    {"NumpadEnter", kEnterKey},
    {"Tab", kTabKey},
    {"Backspace", kBackspaceKey},
    {"Space", kSpaceKey},
    {"ArrowUp", kUpKey},
    {"ArrowDown", kDownKey},
    {"ArrowLeft", kLeftKey},
    {"ArrowRight", kRightKey},
    {"Home", kHomeKey},
    {"End", kEndKey},
    {"PageUp", kPageUpKey},
    {"PageDown", kPageDownKey},
    {"Insert", kInsertKey},
    {"Delete", kDeleteKey},
}};

// The character after `prefix` when `code` is the prefix and one character of [first, last].
std::optional<char> Suffix(std::string_view code, std::string_view prefix, char first, char last) {
  // The length test makes the last character the one right after the prefix: "Numpad7" passes for
  // "Numpad", while "NumpadEnter" does not and is left to the table.
  if (code.size() != prefix.size() + 1 || !code.starts_with(prefix)) return {};
  const char c = code.back();
  if (c < first || c > last) return {};
  return c;
}

// The letter a layout gives a key, in lower case; nothing when it gives none of a…z.
std::optional<char> LayoutLetter(std::string_view key) {
  // A key value of several characters, such as "Enter" or "Dead", is no letter.
  if (key.size() != 1) return {};
  const char c = key[0];
  if (c >= 'a' && c <= 'z') return c;
  if (c >= 'A' && c <= 'Z') return char(c - 'A' + 'a');
  return {};
}

}  // namespace

std::optional<KeyCode> KeyCodeOf(std::string_view code, std::string_view key, KeyModifiers held) {
  const Modifier modifier = RankedModifier(held.shift, held.ctrl, held.alt);
  if (code.size() >= 2 && code.size() <= 3 && code[0] == 'F') {
    int number = 0;
    // "F12" gives 1, then 12. Any other character sets 99, and a digit after it makes at least
    // 990, so the range test below still refuses the code.
    for (char c : code.substr(1)) number = c >= '0' && c <= '9' ? number * 10 + (c - '0') : 99;
    if (number >= 1 && number <= 12) return FunctionKey(number, modifier);
    return {};
  }
  if (const auto place = Suffix(code, "Key", 'A', 'Z')) {
    const auto letter = LayoutLetter(key);
    // A letter place where the layout puts something other than a…z gives no key word.
    if (!letter) return {};
    // On a German layout "KeyY" with key "z" passes 'y' as the place and 'z' as the letter. Shift
    // and Caps Lock cancel each other out.
    return LetterKey(char(*place - 'A' + 'a'), *letter, modifier, held.shift != held.capsLock);
  }
  if (const auto digit = Suffix(code, "Digit", '0', '9'))
    return MainRowDigitKey(*digit - '0', modifier);
  if (const auto digit = Suffix(code, "Numpad", '0', '9')) return KeypadDigit(*digit - '0');
  for (const NamedKey& named : kNamedKeys)
    if (named.code == code) return named.key;
  return {};
}

PageKey PageKeyOf(std::string_view code, std::string_view key, KeyModifiers held) {
  if (!held.alt) return PageKey::None;
  if (code == "Enter" || code == "NumpadEnter") return PageKey::ToggleFullscreen;
  // The layout's letter counts here, in either case, not the key's place.
  if (LayoutLetter(key) == 'f') return PageKey::ToggleColourView;
  if (LayoutLetter(key) == 'm') return PageKey::ToggleSound;
  if (LayoutLetter(key) == 'a') return PageKey::ToggleAnalysis;
  if (LayoutLetter(key) == 's') return PageKey::NextLanguage;
  return PageKey::None;
}

bool IsBrowserKey(std::string_view code, KeyModifiers held) {
  if (code == "Tab" || held.meta) return true;
  // Alt+F4 goes to the browser, while Ctrl+F10 goes on to KeyCodeOf.
  return (held.ctrl || held.alt) && code != "F10";
}

}  // namespace platform::web
