// The clock: pauses measured in ticks, the time of day, and the random numbers seeded from it.
#pragma once

#include <cstdint>
#include <source_location>

#include "platform/vga.h"

namespace services {

// The platform's clock, in cycles.
platform::Cycles Now();
// Whole clock ticks since midnight.
std::int64_t TickCount();
// Waits until the clock ticks once more, delivering input meanwhile; a break request ends the
// program at that tick.
void WaitForTick();

// Waits round(seconds × 18.2065) ticks (halves to even), acting on the trap at every tick.
void Pause(double seconds, std::source_location where = std::source_location::current());
// Seconds since midnight, to the tick.
double TimeOfDay();
void Randomize(double seed);
// 0 ≤ r < 1 with 32 bits of resolution, so that 5·r + 1 never reaches 6.
double Random();
// The number that 32 random bits stand for: bits ÷ 2³², so at most 1 − 2⁻³².
double UnitFromBits(std::uint32_t bits);
double Floor(double value);

}  // namespace services
