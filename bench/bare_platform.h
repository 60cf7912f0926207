// A headless platform that records nothing: virtual time, and input from a player, if any.
#pragma once

#include <optional>
#include <string_view>

#include "platform/platform.h"
#include "tests/support/null_platform.h"

namespace bench {

// Thrown out of a wait for input when the player has no move left: the run is over.
struct InputExhausted {};

// Makes the moves of a run: keys at chosen times, decided when they are due.
class Player {
 public:
  // The time of the next move, or nothing when the player is done.
  virtual std::optional<platform::Cycles> NextMoveAt() = 0;
  virtual void Move(platform::InputSink& sink) = 0;

 protected:
  ~Player() = default;
};

// Waits take no time: the clock jumps to the deadline or to the player's next move. Pictures,
// tones and texts go nowhere, so what is measured is the game and its services alone.
class BarePlatform : public test_support::NullPlatform {
 public:
  explicit BarePlatform(Player* player = nullptr, double clockSeconds = 36000);

  void Connect(platform::InputSink& sink) override { sink_ = &sink; }
  void WaitForEvent(platform::Cycles deadline) override;
  void ErrorReported(int number, std::string_view place) override;

 private:
  Player* player_;
  platform::InputSink* sink_ = nullptr;
};

}  // namespace bench
