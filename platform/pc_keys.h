// PC keyboard codes: the character code and scan code that each key press puts in the buffer.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

struct KeyCode {
  std::uint8_t character, scanCode;
  friend constexpr bool operator==(KeyCode, KeyCode) = default;
};

// The scan code of the key that types a printable ASCII character on a US layout.
constexpr std::optional<std::uint8_t> ScanCodeOfCharacter(char c) {
  constexpr std::string_view kRows[] = {
      // Unshifted and shifted characters, each row starting at the scan code given.
      "1234567890-=", "!@#$%^&*()_+",  "qwertyuiop[]", "QWERTYUIOP{}",
      "asdfghjkl;'`", "ASDFGHJKL:\"~", "zxcvbnm,./",   "ZXCVBNM<>?"};
  constexpr std::uint8_t kFirstScan[] = {2, 2, 16, 16, 30, 30, 44, 44};
  for (int row = 0; row < 8; ++row) {
    const std::size_t at = kRows[row].find(c);
    if (at != std::string_view::npos) return std::uint8_t(kFirstScan[row] + at);
  }
  if (c == '\\' || c == '|') return 43;
  if (c == ' ') return 57;
  return std::nullopt;
}

inline constexpr KeyCode kEscapeKey{27, 1};
inline constexpr KeyCode kBackspaceKey{8, 14};
inline constexpr KeyCode kTabKey{9, 15};
inline constexpr KeyCode kEnterKey{13, 28};
inline constexpr KeyCode kSpaceKey{32, 57};
// The cursor and editing keys of the extended keyboard: no character, a scan code each.
inline constexpr KeyCode kUpKey{0, 72};
inline constexpr KeyCode kDownKey{0, 80};
inline constexpr KeyCode kLeftKey{0, 75};
inline constexpr KeyCode kRightKey{0, 77};
inline constexpr KeyCode kHomeKey{0, 71};
inline constexpr KeyCode kEndKey{0, 79};
inline constexpr KeyCode kPageUpKey{0, 73};
inline constexpr KeyCode kPageDownKey{0, 81};
inline constexpr KeyCode kInsertKey{0, 82};
inline constexpr KeyCode kDeleteKey{0, 83};

// F1…F12 alone; Shift, Ctrl and Alt give F1…F10 codes of their own (F11, F12 likewise).
enum class Modifier { None, Shift, Ctrl, Alt };

// The one modifier a key word shows when several are held: a PC ranks Alt above Ctrl above Shift.
constexpr Modifier RankedModifier(bool shift, bool ctrl, bool alt) {
  if (alt) return Modifier::Alt;
  if (ctrl) return Modifier::Ctrl;
  if (shift) return Modifier::Shift;
  return Modifier::None;
}
constexpr KeyCode FunctionKey(int number, Modifier modifier = Modifier::None) {
  if (number <= 10) {
    constexpr std::uint8_t kFirst[] = {59, 84, 94, 104};
    return {0, std::uint8_t(kFirst[int(modifier)] + number - 1)};
  }
  constexpr std::uint8_t kFirst[] = {133, 135, 137, 139};
  return {0, std::uint8_t(kFirst[int(modifier)] + number - 11)};
}

// The keypad's digits type digits, with the keypad's own scan codes.
constexpr KeyCode KeypadDigit(int digit) {
  constexpr std::uint8_t kScan[] = {82, 79, 80, 81, 75, 76, 77, 71, 72, 73};
  return {std::uint8_t('0' + digit), kScan[digit]};
}

// A letter key at the place that a US layout names `place` ('a'…'z'), which the layout in use
// names `letter`: letters follow the layout, scan codes the place. `upper` is Shift against
// CapsLock.
constexpr KeyCode LetterKey(char place, char letter, Modifier modifier, bool upper) {
  const std::uint8_t scanCode = *ScanCodeOfCharacter(place);
  switch (modifier) {
    case Modifier::Alt:
      return {0, scanCode};
    case Modifier::Ctrl:
      return {std::uint8_t(1 + letter - 'a'), scanCode};
    default:
      return {std::uint8_t((upper ? 'A' : 'a') + letter - 'a'), scanCode};
  }
}

// A digit of the main row; with Alt an extended code of its own: 120 for 1 … 129 for 0.
constexpr KeyCode MainRowDigitKey(int digit, Modifier modifier) {
  if (modifier == Modifier::Alt) return {0, std::uint8_t(120 + (digit + 9) % 10)};
  const char character = char('0' + digit);
  return {std::uint8_t(character), *ScanCodeOfCharacter(character)};
}

}  // namespace platform
