// The clock: pauses measured in ticks, the time of day, and the random numbers seeded from it.
#include "services/time.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "services/screen_state.h"
#include "services/services_state.h"
#include "services/system.h"
#include "services/system_state.h"

namespace services {
namespace {
using platform::kCyclesPerTick;
constexpr double kMaxPauseSeconds = 86400;

// Refers into servicesState, so the assignment in ResetServices also restarts the random sequence.
std::uint64_t& randomState = servicesState.randomState;

// splitmix64: small, fast, and every seed gives its own well-mixed sequence.
std::uint64_t NextRandom() {
  std::uint64_t z = (randomState += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}
}  // namespace

platform::Cycles Now() {
  return ThePlatform().Now();
}

std::int64_t TickCount() {
  return Now() / kCyclesPerTick;
}

void WaitForTick() {
  // Fixed once before the loop: Await also returns on input, and the wait must then go on for the
  // same tick.
  const platform::Cycles next = (TickCount() + 1) * kCyclesPerTick;
  while (Now() < next) Await(next);
}

void Pause(double seconds, std::source_location where) {
  CheckPoint();
  // Negating the range test also catches NaN, which fails both comparisons.
  if (!(seconds >= 0 && seconds <= kMaxPauseSeconds)) ReportError(where);
  // Half a second is about 9.1 ticks, so 9; under half a tick gives 0 and no wait.
  const auto ticks = std::int64_t(std::nearbyint(seconds * platform::kTicksPerSecond));
  PresentScreen();
  for (std::int64_t i = 0; i < ticks; ++i) {
    // Await leaves the trap alone, so this call keeps it working during a long pause.
    CheckPoint();
    WaitForTick();
  }
}

double TimeOfDay() {
  CheckPoint();
  return double(TickCount() % platform::kTicksPerDay) * platform::kSecondsPerTick;
}

void Randomize(double seed) {
  CheckPoint();
  // Takes the double's bit pattern, so 0.25 and 0.5 give different states.
  randomState = std::bit_cast<std::uint64_t>(seed);
}

double Random() {
  CheckPoint();
  return UnitFromBits(std::uint32_t(NextRandom() >> 32));
}

double UnitFromBits(std::uint32_t bits) {
  // Exact in a double: 0x80000000 gives 0.5.
  return double(bits) / 4294967296.0;
}

double Floor(double value) {
  return std::floor(value);
}

}  // namespace services
