// The input service's state and its side towards the platform and the rest of the services.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/platform.h"
#include "services/input.h"

namespace services {

struct KeyWord {
  std::uint8_t character, scanCode;
};

// The keyboard buffer and the trap, as the platform delivers keys into them.
class Keyboard final : public platform::InputSink {
 public:
  void KeyPressed(std::uint8_t character, std::uint8_t scanCode) override;
  void BreakRequested() override;

  std::vector<KeyWord> buffer;  // the oldest first: at most kKeyboardCapacity keys
  TrapState trapState = TrapState::Off;
  bool trapPending = false;
  TrapHandler handler = nullptr;
  bool breakPending = false;
};

platform::InputSink& InputReceiver();
bool BreakPending();

}  // namespace services
