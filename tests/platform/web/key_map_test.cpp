// The PC key words of the browser's keys: the desktop's rules, by KeyboardEvent.code and .key.
#include "platform/web/key_map.h"

#include <gtest/gtest.h>

namespace platform::web {
namespace {

// The initializer names just the modifiers a case needs and leaves the others false. C++ requires
// designated initializers to follow the order in which the struct declares its fields, so a new
// combination such as shift with ctrl must keep that order.
constexpr KeyModifiers kNone{};
constexpr KeyModifiers kShift{.shift = true};
constexpr KeyModifiers kCtrl{.ctrl = true};
constexpr KeyModifiers kAlt{.alt = true};
// CapsLock is a lock state kept apart from shift, because the letter's case arrives already
// settled in the key string: CapsLock with Shift gives "a", and the expected character is 'a'.
constexpr KeyModifiers kCaps{.capsLock = true};
constexpr KeyModifiers kMeta{.meta = true};

// One key press and the word it must give. The code string names the place on the keyboard and the
// key string what the layout produces there, so the two may disagree. An empty expected value
// means the press gives no PC key at all, which differs from a word whose character is 0.
struct Case {
  const char* name;
  std::string_view code, key;
  KeyModifiers held;
  std::optional<KeyCode> expected;
};

// Each word is the character followed by the scan code. Letters take the character from the layout
// and the scan code from the place: "KeyY" producing "z" gives 'z' with 21. Function keys have
// character 0 and change their scan code with the modifier: F10 is 68, with Shift 93, with Ctrl
// 103. Ctrl+c gives 3, the control character. In the "KeyF" row the key string is a Cyrillic
// letter that looks like a Latin a; retyping it in Latin would change what the row tests.
const Case kCases[] = {
    {"F1", "F1", "F1", kNone, KeyCode{0, 59}},
    {"F10", "F10", "F10", kNone, KeyCode{0, 68}},
    {"Shift+F10", "F10", "F10", kShift, KeyCode{0, 93}},
    {"Ctrl+F10", "F10", "F10", kCtrl, KeyCode{0, 103}},
    {"Alt ranks above Ctrl", "F3", "F3", {.ctrl = true, .alt = true}, KeyCode{0, 106}},
    {"F12", "F12", "F12", kShift, KeyCode{0, 136}},
    {"F13 is no PC key", "F13", "F13", kNone, std::nullopt},
    {"F1 and a letter is no key", "F1x", "", kNone, std::nullopt},
    {"Escape", "Escape", "Escape", kNone, KeyCode{27, 1}},
    {"keypad Enter", "NumpadEnter", "Enter", kNone, KeyCode{13, 28}},
    {"Space", "Space", " ", kNone, KeyCode{32, 57}},
    {"Page Down", "PageDown", "PageDown", kNone, KeyCode{0, 81}},
    {"main row 1 where the layout names it otherwise", "Digit1", "&", kNone, KeyCode{'1', 2}},
    {"main row 0", "Digit0", "0", kNone, KeyCode{'0', 11}},
    {"Alt+1", "Digit1", "1", kAlt, KeyCode{0, 120}},
    {"Alt+0", "Digit0", "0", kAlt, KeyCode{0, 129}},
    {"keypad 5", "Numpad5", "5", kNone, KeyCode{'5', 76}},
    {"keypad 3 without NumLock", "Numpad3", "PageDown", kNone, KeyCode{'3', 81}},
    {"a", "KeyA", "a", kNone, KeyCode{'a', 30}},
    {"Shift+a", "KeyA", "A", kShift, KeyCode{'A', 30}},
    {"CapsLock a", "KeyA", "A", kCaps, KeyCode{'A', 30}},
    {"CapsLock Shift+a", "KeyA", "a", {.shift = true, .capsLock = true}, KeyCode{'a', 30}},
    {"Ctrl+c", "KeyC", "c", kCtrl, KeyCode{3, 46}},
    {"Alt+x", "KeyX", "x", kAlt, KeyCode{0, 45}},
    {"z of a German layout, at the place of y", "KeyY", "z", kNone, KeyCode{'z', 21}},
    {"a of a French layout, at the place of q", "KeyQ", "a", kNone, KeyCode{'a', 16}},
    {"a letter place the layout gives no Latin letter", "KeyF", "а", kNone, std::nullopt},
    {"Shift alone", "ShiftLeft", "Shift", kShift, std::nullopt},
    {"a key a PC does not have", "MediaPlayPause", "MediaPlayPause", kNone, std::nullopt},
};

TEST(WebKeyMap, GivesThePcKeyWordAsTheDesktopDoes) {
  for (const Case& c : kCases) EXPECT_EQ(KeyCodeOf(c.code, c.key, c.held), c.expected) << c.name;
}

// Page shortcuts need Alt, and Shift held with it does not cancel them. Letters are matched by the
// key string in either case, so the place alone does not count: "KeyA" producing "q" is no
// shortcut.
TEST(WebKeyMap, KeepsAltEnterAltFAndAltMForThePage) {
  EXPECT_EQ(PageKeyOf("Enter", "Enter", kAlt), PageKey::ToggleFullscreen);
  EXPECT_EQ(PageKeyOf("NumpadEnter", "Enter", {.shift = true, .alt = true}),
            PageKey::ToggleFullscreen);
  EXPECT_EQ(PageKeyOf("Enter", "Enter", kNone), PageKey::None);
  // F is the key the layout names F, wherever it lies.
  EXPECT_EQ(PageKeyOf("KeyF", "f", kAlt), PageKey::ToggleColourView);
  EXPECT_EQ(PageKeyOf("KeyE", "F", kAlt), PageKey::ToggleColourView);
  EXPECT_EQ(PageKeyOf("KeyF", "f", kCtrl), PageKey::None);
  EXPECT_EQ(PageKeyOf("KeyG", "g", kAlt), PageKey::None);
  EXPECT_EQ(PageKeyOf("KeyM", "m", kAlt), PageKey::ToggleSound);
  EXPECT_EQ(PageKeyOf("Semicolon", "M", kAlt), PageKey::ToggleSound);
  EXPECT_EQ(PageKeyOf("KeyM", "m", kNone), PageKey::None);
  // A, likewise, opens and closes the analysis.
  EXPECT_EQ(PageKeyOf("KeyA", "a", kAlt), PageKey::ToggleAnalysis);
  EXPECT_EQ(PageKeyOf("KeyQ", "A", {.shift = true, .alt = true}), PageKey::ToggleAnalysis);
  EXPECT_EQ(PageKeyOf("KeyA", "q", kAlt), PageKey::None);
  EXPECT_EQ(PageKeyOf("KeyA", "a", kNone), PageKey::None);
  // S chooses the next language.
  EXPECT_EQ(PageKeyOf("KeyS", "s", kAlt), PageKey::NextLanguage);
  EXPECT_EQ(PageKeyOf("Semicolon", "S", {.shift = true, .alt = true}), PageKey::NextLanguage);
  EXPECT_EQ(PageKeyOf("KeyS", "o", kAlt), PageKey::None);
  EXPECT_EQ(PageKeyOf("KeyS", "s", kNone), PageKey::None);
}

// There is no key string here, since the decision depends on the place and the modifiers alone. A
// true value leaves the press to the browser.
struct RoutingCase {
  const char* name;
  std::string_view code;
  KeyModifiers held;
  bool browsers;
};

// Ctrl or Alt hands a press to the browser except with F10, while Meta does so even there. This is
// independent of the key words above: Alt+1 has the word {0, 120} and still belongs to the
// browser.
const RoutingCase kRoutingCases[] = {
    {"Tab moves the focus on", "Tab", kNone, true},
    {"Shift+Tab moves it back", "Tab", kShift, true},
    {"Ctrl+Tab changes the browser's tab", "Tab", kCtrl, true},
    {"Ctrl+R reloads", "KeyR", kCtrl, true},
    {"Ctrl+L goes to the address bar", "KeyL", kCtrl, true},
    {"Ctrl+F finds", "KeyF", kCtrl, true},
    {"Ctrl+Shift+I", "KeyI", {.shift = true, .ctrl = true}, true},
    {"Meta+R reloads on a Mac", "KeyR", kMeta, true},
    {"Meta alone with a digit", "Digit1", kMeta, true},
    {"Alt+1 picks a browser tab", "Digit1", kAlt, true},
    {"Alt+Left goes back", "ArrowLeft", kAlt, true},
    {"Ctrl+F5 reloads from the network", "F5", kCtrl, true},
    {"Alt+F4", "F4", kAlt, true},
    {"Meta+F10 is no PC key", "F10", kMeta, true},
    {"Ctrl+F10 is the trap's", "F10", kCtrl, false},
    {"Alt+F10 is the trap's", "F10", kAlt, false},
    {"Shift+F10 is the trap's", "F10", kShift, false},
    {"F1", "F1", kNone, false},
    {"F5", "F5", kNone, false},
    {"Shift+F5", "F5", kShift, false},
    {"Escape", "Escape", kNone, false},
    {"Enter", "Enter", kNone, false},
    {"Space", "Space", kNone, false},
    {"Shift+a", "KeyA", kShift, false},
    {"CapsLock a", "KeyA", kCaps, false},
    {"a digit", "Digit3", kNone, false},
    {"Backspace", "Backspace", kNone, false},
};

TEST(WebKeyMap, LeavesTabAndTheBrowsersCombinationsToTheBrowser) {
  for (const RoutingCase& c : kRoutingCases)
    EXPECT_EQ(IsBrowserKey(c.code, c.held), c.browsers) << c.name;
}

}  // namespace
}  // namespace platform::web
