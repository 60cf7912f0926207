// A headless platform that records nothing: virtual time, and input from a player, if any.
#include "bench/bare_platform.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace bench {

BarePlatform::BarePlatform(Player* player, double clockSeconds)
    : NullPlatform(
          platform::Cycles(std::llround(clockSeconds * double(platform::kCyclesPerSecond)))),
      player_(player) {}

void BarePlatform::WaitForEvent(platform::Cycles deadline) {
  const std::optional<platform::Cycles> move =
      player_ != nullptr ? player_->NextMoveAt() : std::nullopt;
  if (move && *move <= deadline) {
    NullPlatform::WaitForEvent(*move);
    player_->Move(*sink_);
    return;
  }
  if (deadline == platform::kNoDeadline) throw InputExhausted{};
  NullPlatform::WaitForEvent(deadline);
}

// The game's own calls never make an error; one here means the benchmark drives it wrongly.
void BarePlatform::ErrorReported(int number, std::string_view place) {
  std::fprintf(stderr, "error %d at %s\n", number, std::string(place).c_str());
  std::abort();
}

}  // namespace bench
