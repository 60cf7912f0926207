// The PC key words of this keyboard's keys, with and without modifiers and across layouts.
#include "platform/sdl/key_map.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace platform::sdl {
namespace {

// One key press as SDL reports it, and the key word it must give. An empty expected value means
// that the press gives no key word at all, which is not the same as a word whose character is 0,
// as the function keys and arrows have.
struct Case {
  const char* name;
  // The key's place on the keyboard, whatever the layout. It decides the second number of the
  // word: the German z at the place of y gives 21.
  SDL_Scancode scancode;
  // The layout's name for the key. It decides the character of a letter, while the main row's
  // digits go by place: the key named ampersand still gives '1'.
  SDL_Keycode keycode;
  std::uint16_t mod;
  std::optional<KeyCode> expected;
};

// The layout's name of a key whose name does not matter to the mapping.
constexpr SDL_Keycode kAny = SDLK_UNKNOWN;

// For F1 to F10 the second number moves with the modifier: F10 is 68 plain, 93 with Shift, 103
// with Ctrl and 113 with Alt. When several are held one wins, so Ctrl+Shift+F2 is 95, eight below
// Ctrl+F10. F11 and F12 have numbers of their own and do not follow on from 68. Shift and CapsLock
// cancel each other on a letter, Ctrl turns c into 3, its place in the alphabet, and Alt leaves
// character 0. A keypad digit keeps its character even without NumLock, which tells keypad 3 from
// Page Down, both at 81.
const Case kCases[] = {
    {"F1", SDL_SCANCODE_F1, kAny, KMOD_NONE, KeyCode{0, 59}},
    {"F10", SDL_SCANCODE_F10, kAny, KMOD_NONE, KeyCode{0, 68}},
    {"Shift+F10", SDL_SCANCODE_F10, kAny, KMOD_LSHIFT, KeyCode{0, 93}},
    {"Ctrl+F10", SDL_SCANCODE_F10, kAny, KMOD_RCTRL, KeyCode{0, 103}},
    {"Alt+F10", SDL_SCANCODE_F10, kAny, KMOD_LALT, KeyCode{0, 113}},
    {"Ctrl ranks above Shift", SDL_SCANCODE_F2, kAny, KMOD_CTRL | KMOD_SHIFT, KeyCode{0, 95}},
    {"Alt ranks above Ctrl", SDL_SCANCODE_F3, kAny, KMOD_CTRL | KMOD_ALT, KeyCode{0, 106}},
    {"F11", SDL_SCANCODE_F11, kAny, KMOD_NONE, KeyCode{0, 133}},
    {"Shift+F12", SDL_SCANCODE_F12, kAny, KMOD_SHIFT, KeyCode{0, 136}},
    {"Alt+F12", SDL_SCANCODE_F12, kAny, KMOD_ALT, KeyCode{0, 140}},
    {"NumLock does not change F5", SDL_SCANCODE_F5, kAny, KMOD_NUM, KeyCode{0, 63}},
    {"Escape", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, KMOD_NONE, KeyCode{27, 1}},
    {"Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_NONE, KeyCode{13, 28}},
    {"keypad Enter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_NONE, KeyCode{13, 28}},
    {"Tab", SDL_SCANCODE_TAB, SDLK_TAB, KMOD_NONE, KeyCode{9, 15}},
    {"Backspace", SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, KMOD_NONE, KeyCode{8, 14}},
    {"Space", SDL_SCANCODE_SPACE, SDLK_SPACE, KMOD_NONE, KeyCode{32, 57}},
    {"Up", SDL_SCANCODE_UP, SDLK_UP, KMOD_NONE, KeyCode{0, 72}},
    {"Left", SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_NONE, KeyCode{0, 75}},
    {"Page Down", SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, KMOD_NONE, KeyCode{0, 81}},
    {"Delete", SDL_SCANCODE_DELETE, SDLK_DELETE, KMOD_NONE, KeyCode{0, 83}},
    {"main row 1", SDL_SCANCODE_1, SDLK_1, KMOD_NONE, KeyCode{'1', 2}},
    {"main row 5", SDL_SCANCODE_5, SDLK_5, KMOD_NONE, KeyCode{'5', 6}},
    {"main row 0", SDL_SCANCODE_0, SDLK_0, KMOD_NONE, KeyCode{'0', 11}},
    {"main row 1 where the layout names it otherwise", SDL_SCANCODE_1, SDLK_AMPERSAND, KMOD_NONE,
     KeyCode{'1', 2}},
    {"Alt+1", SDL_SCANCODE_1, SDLK_1, KMOD_ALT, KeyCode{0, 120}},
    {"Alt+0", SDL_SCANCODE_0, SDLK_0, KMOD_ALT, KeyCode{0, 129}},
    {"keypad 1", SDL_SCANCODE_KP_1, SDLK_KP_1, KMOD_NUM, KeyCode{'1', 79}},
    {"keypad 5", SDL_SCANCODE_KP_5, SDLK_KP_5, KMOD_NUM, KeyCode{'5', 76}},
    {"keypad 9", SDL_SCANCODE_KP_9, SDLK_KP_9, KMOD_NUM, KeyCode{'9', 73}},
    {"keypad 0", SDL_SCANCODE_KP_0, SDLK_KP_0, KMOD_NUM, KeyCode{'0', 82}},
    {"keypad 3 without NumLock", SDL_SCANCODE_KP_3, SDLK_PAGEDOWN, KMOD_NONE, KeyCode{'3', 81}},
    {"a", SDL_SCANCODE_A, SDLK_a, KMOD_NONE, KeyCode{'a', 30}},
    {"Shift+a", SDL_SCANCODE_A, SDLK_a, KMOD_RSHIFT, KeyCode{'A', 30}},
    {"CapsLock a", SDL_SCANCODE_A, SDLK_a, KMOD_CAPS, KeyCode{'A', 30}},
    {"CapsLock Shift+a", SDL_SCANCODE_A, SDLK_a, KMOD_CAPS | KMOD_LSHIFT, KeyCode{'a', 30}},
    {"Ctrl+c", SDL_SCANCODE_C, SDLK_c, KMOD_LCTRL, KeyCode{3, 46}},
    {"Alt+x", SDL_SCANCODE_X, SDLK_x, KMOD_LALT, KeyCode{0, 45}},
    {"z of a German layout, at the place of y", SDL_SCANCODE_Y, SDLK_z, KMOD_NONE,
     KeyCode{'z', 21}},
    {"a of a French layout, at the place of q", SDL_SCANCODE_Q, SDLK_a, KMOD_NONE,
     KeyCode{'a', 16}},
    {"a letter place the layout gives no Latin letter", SDL_SCANCODE_F, SDL_Keycode(0x0430),
     KMOD_NONE, std::nullopt},
    {"Shift alone", SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT, std::nullopt},
    {"a key a PC does not have", SDL_SCANCODE_AUDIOPLAY, SDLK_AUDIOPLAY, KMOD_NONE, std::nullopt},
};

TEST(KeyMap, GivesThePcKeyWord) {
  // A mismatch does not stop the loop, so one run names every row that fails.
  for (const Case& c : kCases)
    EXPECT_EQ(KeyCodeOf(c.scancode, c.keycode, c.mod), c.expected) << c.name;
}

}  // namespace
}  // namespace platform::sdl
