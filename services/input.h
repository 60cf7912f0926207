// The keyboard buffer, the non-waiting key read, the F10 trap and the value of a key string.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/pc_keys.h"

namespace services {

// Empty, one character, or byte 0 followed by the scan code of an extended key.
using KeyString = std::string;

// A PC keyboard buffer holds 15 keys; a key pressed while it is full is dropped.
inline constexpr std::size_t kKeyboardCapacity = 15;
inline constexpr std::uint8_t kF10Scan = platform::FunctionKey(10).scanCode;

// The key string of function key F`number` alone, as ReadKey returns it.
inline KeyString FunctionKeyString(int number) {
  return {char(0), char(platform::FunctionKey(number).scanCode)};
}

// Returns at once when a key waits; otherwise it first waits for some input to arrive (a key,
// the pointer, the trap), and returns the empty string if that was no key.
KeyString ReadKey();
bool KeyWaiting();
// Empties the buffer and puts one key in it (the mouse kit's way of delivering a click).
void ReplaceKeyboardBuffer(std::uint8_t character, std::uint8_t scanCode);
// Blocks until some input arrives: what a polling loop does when it found nothing to do.
void AwaitInput();

enum class TrapState { Off, Armed, Running };
using TrapHandler = void (*)();

void ArmKeyTrap(TrapHandler handler);
void CheckTrap();
TrapState KeyTrapState();
bool KeyTrapPending();

// Blanks skipped, then an optional sign and decimal digits; anything else gives 0.
std::int64_t NumberValue(std::string_view text);

}  // namespace services
