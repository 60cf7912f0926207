// The clock of the real machine: monotonic time since start, counted from local midnight.
#pragma once

#include <cstdint>

#include "platform/vga.h"

namespace platform::sdl {

// CLOCK_MONOTONIC, the time base of every wait.
using Nanoseconds = std::int64_t;
inline constexpr Nanoseconds kNanosecondsPerSecond = 1'000'000'000;
inline constexpr Nanoseconds kNanosecondsPerMillisecond = 1'000'000;

// floor(ns · kCyclesPerSecond / 1e9), exact and free of overflow for any time of at least 0.
constexpr Cycles CyclesAt(Nanoseconds ns) {
  return ns / kNanosecondsPerSecond * kCyclesPerSecond +
         ns % kNanosecondsPerSecond * kCyclesPerSecond / kNanosecondsPerSecond;
}

// The first nanosecond at which CyclesAt reaches `cycles`: ceil(cycles · 1e9 / kCyclesPerSecond).
constexpr Nanoseconds NanosecondsAt(Cycles cycles) {
  return cycles / kCyclesPerSecond * kNanosecondsPerSecond +
         (cycles % kCyclesPerSecond * kNanosecondsPerSecond + kCyclesPerSecond - 1) /
             kCyclesPerSecond;
}

Nanoseconds MonotonicNow();

class CycleClock {
 public:
  // Reads the local time of day once; from then on only the monotonic clock counts, so the
  // clock never goes back when the wall clock is set.
  CycleClock();

  // Safe on any thread.
  Cycles Now() const { return CyclesAt(MonotonicNow() - start_ + startOfDay_); }
  // The monotonic time at which Now() reaches `cycles`.
  Nanoseconds MonotonicAt(Cycles cycles) const {
    return NanosecondsAt(cycles) - startOfDay_ + start_;
  }

 private:
  Nanoseconds start_;       // monotonic time at construction
  Nanoseconds startOfDay_;  // time since local midnight at construction
};

}  // namespace platform::sdl
