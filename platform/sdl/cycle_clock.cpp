// The clock of the real machine: reading the monotonic clock and the local time of day.
#include "platform/sdl/cycle_clock.h"

#include <ctime>

namespace platform::sdl {

namespace {
Nanoseconds ToNanoseconds(const timespec& t) {
  return Nanoseconds(t.tv_sec) * kNanosecondsPerSecond + t.tv_nsec;
}
}  // namespace

Nanoseconds MonotonicNow() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return ToNanoseconds(t);
}

CycleClock::CycleClock() {
  timespec wall;
  clock_gettime(CLOCK_REALTIME, &wall);
  start_ = MonotonicNow();
  tm local;
  localtime_r(&wall.tv_sec, &local);
  const Nanoseconds secondsOfDay = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
  startOfDay_ = secondsOfDay * kNanosecondsPerSecond + wall.tv_nsec;
}

}  // namespace platform::sdl
