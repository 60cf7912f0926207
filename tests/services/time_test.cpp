// Pauses counted in clock ticks, the trap during a pause, the time of day and the random source.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "services/input.h"
#include "services/screen.h"
#include "services/time.h"
#include "tests/services/services_fixture.h"

namespace {

using platform::kCyclesPerTick;

// Checks pauses, the time of day and the random source against the simulated clock, which moves
// only as the services wait. Start may be given a script that sets the time or presses keys during
// a wait. Tick counts clock ticks passed, while Elapsed measures from the start of the run, which
// may lie inside a tick, so a pause is checked by both.
class TimeTest : public test_support::ServicesTest {};

TEST_F(TimeTest, PausesLastTheirRoundedTickCount) {
  struct Case {
    double seconds;
    std::int64_t ticks;
  } cases[] = {{0, 0},  {0.1, 2}, {0.2, 4}, {0.3, 5},    {0.4, 7},   {0.5, 9},
               {1, 18}, {2, 36},  {3, 55},  {0.0274, 0}, {0.0275, 1}};
  for (const Case& c : cases) {
    Start();
    services::Pause(c.seconds);
    // Each pause begins within a tick, so it lasts between n − 1 and n ticks.
    EXPECT_EQ(Tick(), c.ticks) << c.seconds;
    EXPECT_LE(Elapsed(), c.ticks * kCyclesPerTick) << c.seconds;
    // For 0 ticks the bound becomes -1, so that an elapsed time of exactly 0 passes.
    EXPECT_GT(Elapsed(), std::max<std::int64_t>(c.ticks - 1, 0) * kCyclesPerTick - (c.ticks == 0))
        << c.seconds;
  }
}

TEST_F(TimeTest, APauseOutsideADayIsAnErrorNamingThePlace) {
  for (double seconds : {-0.1, 86400.5, std::nan("")}) {
    Start();
    // The error must name the line that calls Pause, so that call has to stay on the line right
    // after this one; even a comment between them breaks the test.
    const int line = __LINE__ + 1;
    EXPECT_THROW(services::Pause(seconds), services::ProgramEnd);
    EXPECT_EQ(sim->Events().at(0).event,
              "error 5 tests/services/time_test.cpp:" + std::to_string(line));
  }
}

struct Trapped {};
void Trap() {
  throw Trapped{};
}

TEST_F(TimeTest, F10DuringAPauseFiresWithinOneTick) {
  // F10 comes one second into the three-second pause, and the exception from the trap leaves Pause
  // at once.
  Start("wait 1\nkey F10\nwait 5\nkey SPACE");
  services::SetScreenMode(services::kGraphicsMode);
  services::ArmKeyTrap(Trap);
  EXPECT_THROW(services::Pause(3), Trapped);
  EXPECT_GE(Elapsed(), platform::kCyclesPerSecond);
  EXPECT_LT(Elapsed(), platform::kCyclesPerSecond + kCyclesPerTick);
}

TEST_F(TimeTest, TheTimeOfDayCountsWholeTicksSinceMidnight) {
  Start("clock 3600");
  const double t = services::TimeOfDay();
  EXPECT_LE(t, 3600);
  EXPECT_GT(t, 3600 - 1 / platform::kTicksPerSecond);
  // The time is a whole number of ticks turned into seconds, so multiplying back must give an
  // integer.
  EXPECT_DOUBLE_EQ(t * platform::kTicksPerSecond, std::round(t * platform::kTicksPerSecond));
}

std::array<double, 8> Draws(double seed) {
  // Seeding first makes the draws depend on the seed alone, whatever was drawn before.
  services::Randomize(seed);
  std::array<double, 8> draws;
  for (double& d : draws) d = services::Random();
  return draws;
}

TEST_F(TimeTest, EqualSeedsGiveEqualSequencesAndOthersDiffer) {
  EXPECT_EQ(Draws(43199.95), Draws(43199.95));
  // Seeds 0.05 seconds apart must differ, so the fraction of a seed counts.
  EXPECT_NE(Draws(43199.95), Draws(43200.0));
  EXPECT_NE(Draws(0), Draws(1));
}

TEST_F(TimeTest, ColourDrawsStayWithinOneToFiveAndAreEven) {
  // The largest 32 bits must still give less than 1; a full 1 would make colour 6.
  EXPECT_EQ(services::Floor(5 * services::UnitFromBits(0xFFFFFFFF) + 1), 5);
  EXPECT_EQ(services::Floor(5 * services::UnitFromBits(0) + 1), 1);
  // The fixed seed makes the counts the same in every run.
  services::Randomize(12345);
  std::array<int, 6> counts{};
  constexpr int kDraws = 100000;
  for (int i = 0; i < kDraws; ++i) {
    const double r = services::Random();
    ASSERT_GE(r, 0);
    ASSERT_LT(r, 1);
    ++counts.at(std::size_t(services::Floor(5 * r + 1)));
  }
  EXPECT_EQ(counts[0], 0);
  for (int colour = 1; colour <= 5; ++colour) {
    EXPECT_NEAR(counts[std::size_t(colour)], kDraws / 5.0, 600) << colour;  // ≈ 4.7 σ
  }
}

}  // namespace
