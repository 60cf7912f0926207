// The keyboard buffer, the non-waiting key read, the F10 trap and the value of a key string.
#include "services/input.h"

#include <cctype>
#include <cstdint>

#include "services/input_state.h"
#include "services/screen_state.h"
#include "services/services_state.h"
#include "services/system.h"
#include "services/system_state.h"

namespace services {
namespace {
// F10 with Shift, Ctrl or Alt has a scan code of its own; the trap takes them all.
bool IsF10(std::uint8_t character, std::uint8_t scanCode) {
  using enum platform::Modifier;
  if (character != 0) return false;
  for (platform::Modifier modifier : {None, Shift, Ctrl, Alt})
    if (scanCode == platform::FunctionKey(10, modifier).scanCode) return true;
  return false;
}

Keyboard& keyboard = servicesState.keyboard;
}  // namespace

void Keyboard::KeyPressed(std::uint8_t character, std::uint8_t scanCode) {
  if (trapState != TrapState::Off && IsF10(character, scanCode)) {
    trapPending = true;
  } else if (buffer.size() < kKeyboardCapacity) {
    buffer.push_back({character, scanCode});
  }
}

void Keyboard::BreakRequested() {
  breakPending = true;
}
platform::InputSink& InputReceiver() {
  return keyboard;
}
bool BreakPending() {
  return keyboard.breakPending;
}

KeyString ReadKey() {
  CheckPoint();
  // The game polls in tight loops; a poll that finds nothing blocks until input arrives, which
  // looks to the loop as if it had polled until then, but costs no processor time.
  if (keyboard.buffer.empty()) AwaitInput();
  if (keyboard.buffer.empty()) return {};
  const KeyWord key = keyboard.buffer.front();
  keyboard.buffer.erase(keyboard.buffer.begin());
  if (key.character != 0) return KeyString(1, char(key.character));
  return KeyString{char(0), char(key.scanCode)};
}

bool KeyWaiting() {
  return !keyboard.buffer.empty();
}

void ReplaceKeyboardBuffer(std::uint8_t character, std::uint8_t scanCode) {
  keyboard.buffer.clear();
  keyboard.buffer.push_back({character, scanCode});
}

void AwaitInput() {
  PresentScreen();
  ThePlatform().WaitForEvent(platform::kNoDeadline);
}

void ArmKeyTrap(TrapHandler handler) {
  CheckPoint();
  keyboard.handler = handler;
  keyboard.trapState = TrapState::Armed;
}

void CheckTrap() {
  // Once the program has gone back to the text screen on its way out, the trap is not acted on.
  if (Screen().mode != kGraphicsMode) return;
  if (keyboard.trapState != TrapState::Armed || !keyboard.trapPending) return;
  keyboard.trapPending = false;
  keyboard.trapState = TrapState::Running;
  keyboard.handler();
  keyboard.trapState = TrapState::Armed;
}

TrapState KeyTrapState() {
  return keyboard.trapState;
}
bool KeyTrapPending() {
  return keyboard.trapPending;
}

std::int64_t NumberValue(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::int64_t value = 0;
  constexpr std::int64_t kLimit = 100'000'000'000'000'000;  // far beyond any key string
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && value < kLimit;
       ++i) {
    value = value * 10 + (text[i] - '0');
  }
  return negative ? -value : value;
}

}  // namespace services
