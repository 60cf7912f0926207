// The clock's exact conversions between nanoseconds and time units, and its start at midnight.
#include "platform/sdl/cycle_clock.h"

#include <gtest/gtest.h>

namespace platform::sdl {
namespace {

constexpr Nanoseconds kDay = 86400 * kNanosecondsPerSecond;

// A unit begins at its first whole nanosecond, and until then CyclesAt gives the unit before it.
// With 1193180 units to the second, 999,999,999 ns is 1193179.9988 units, which counts as 1193179.
TEST(CycleClock, WholeSecondsAndDaysConvertExactly) {
  EXPECT_EQ(CyclesAt(0), 0);
  EXPECT_EQ(CyclesAt(kNanosecondsPerSecond), kCyclesPerSecond);
  EXPECT_EQ(CyclesAt(kNanosecondsPerSecond - 1), kCyclesPerSecond - 1);
  // Days later, where a plain product of nanoseconds and units would overflow.
  EXPECT_EQ(CyclesAt(3 * kDay), 3 * 86400 * kCyclesPerSecond);
  // The way back has the same trouble with size: three days of units times a billion is about
  // 3.1e20, while a signed 64-bit number ends near 9.2e18.
  EXPECT_EQ(NanosecondsAt(3 * 86400 * kCyclesPerSecond), 3 * kDay);
}

TEST(CycleClock, OneTickLastsItsDurationRoundedUpToTheNanosecond) {
  // 65536 / 1193180 s = 54,925,493.2198 ns.
  EXPECT_EQ(NanosecondsAt(kCyclesPerTick), 54'925'494);
  EXPECT_EQ(CyclesAt(54'925'494), kCyclesPerTick);
  // 54,925,493 ns is 65535.9997 units and still belongs to unit 65535, so rounding the tick's
  // length down would fall one unit short.
  EXPECT_EQ(CyclesAt(54'925'493), kCyclesPerTick - 1);
}

TEST(CycleClock, NanosecondsAtIsTheFirstInstantOfItsUnit) {
  for (Cycles cycles : {Cycles{1}, kCyclesPerTick, kCyclesPerSecond - 1, kCyclesPerSecond + 1,
                        kTicksPerDay * kCyclesPerTick, 3 * kTicksPerDay * kCyclesPerTick + 12345}) {
    SCOPED_TRACE(cycles);
    EXPECT_EQ(CyclesAt(NanosecondsAt(cycles)), cycles);
    // A unit lasts about 838 ns. One nanosecond before its start must already fall into the unit
    // before, which holds only if NanosecondsAt rounds up exactly.
    EXPECT_EQ(CyclesAt(NanosecondsAt(cycles) - 1), cycles - 1);
  }
}

TEST(CycleClock, CountsFromMidnightAndMapsBackOntoTheMonotonicClock) {
  const CycleClock clock;
  // The two readings enclose Now(), so the unit it returns must begin no later than the second
  // reading, and the next unit must begin after the first.
  const Nanoseconds before = MonotonicNow();
  const Cycles now = clock.Now();
  const Nanoseconds after = MonotonicNow();
  EXPECT_GE(now, 0);
  EXPECT_LT(now, 86401 * kCyclesPerSecond);
  EXPECT_LE(clock.MonotonicAt(now), after);
  EXPECT_GT(clock.MonotonicAt(now + 1), before);
}

}  // namespace
}  // namespace platform::sdl
