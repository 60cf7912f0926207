// The tone queue: dividers, lengths in 1/32 ticks, when a tone starts, back-to-back tones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "services/sound.h"
#include "services/system.h"
#include "tests/services/services_fixture.h"

namespace {

using platform::kCyclesPerTick;
using platform::kCyclesPerToneStep;

// Plays tones through the sound service and reads them back from the simulated platform's tone
// log, which holds a divider, a start and a length for each. Starts in the log count from the tick
// in which the run began, so a test adds StartTickCycles before comparing them with the clock.
// Requests share one queue and one clock: a call may move the clock on, and where a tone starts
// depends on the end of the one before it. Tests that go through a table of independent cases call
// Start for each, which empties log and queue.
class SoundTest : public test_support::ServicesTest {
 protected:
  const platform::sim::ToneRow& Tone(std::size_t i) const { return sim->Tones().at(i); }
};

TEST_F(SoundTest, ATonesDividerIsTheTimerClockOverItsFrequencyRoundedDown) {
  struct Case {
    int frequency;
    std::uint16_t divider;
  } cases[] = {{37, 32248}, {100, 11931}, {200, 5965}, {300, 3977}, {2000, 596}, {32767, 36}};
  // With the PC timer's 1193182 Hz, 2000 Hz gives 596.59 and so 596. 37 and 32767 are the lowest
  // and highest frequencies accepted.
  for (const Case& c : cases) services::PlayTone(c.frequency, 1);
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(Tone(i).divider, cases[i].divider);
}

TEST_F(SoundTest, LengthsAreRoundedToThirtySecondsOfATickButNeverZero) {
  struct Case {
    double ticks;
    // Steps are ticks × 32: 4.5 gives 144, 3/64 gives 1.5 and becomes 2, and 0.01 gives 0.32,
    // which is raised to 1.
    platform::Cycles steps;
  } cases[] = {{2, 64}, {5, 160}, {4.5, 144}, {0.01, 1}, {1.0 / 64, 1}, {3.0 / 64, 2}};
  for (const Case& c : cases) services::PlayTone(200, c.ticks);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(Tone(i).length, cases[i].steps * kCyclesPerToneStep) << cases[i].ticks;
  }
}

TEST_F(SoundTest, ASilentOutputStartsOnTheNextTickAndQueuedTonesFollowWithoutAGap) {
  for (int i = 0; i < 5; ++i) services::PlayTone(200, 2);
  // Only the first call waited, for the start of the next tick.
  EXPECT_EQ(Tick(), 1);
  // The tones start at ticks 1, 3, 5, 7 and 9, each where the one before it ends.
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(Tone(i).start, (1 + 2 * int(i)) * kCyclesPerTick);
}

// A 2-tick tone from tick 1, then silence until the next request: a tick or more of it waits for
// the next tick, less starts the tone at once, and up to a device lead joins it to the last one.
TEST_F(SoundTest, AfterATickOfSilenceTheNextToneWaitsForATickAndAfterLessItStartsAtOnce) {
  constexpr platform::Cycles kTick = kCyclesPerTick, kLead = platform::kToneLead;
  struct Case {
    const char* name;
    platform::Cycles silence, startAfterEnd;
  } cases[] = {{"none", 0, 0},
               {"a little", 100, 0},
               {"a device lead", kLead, 0},
               {"a cycle past a device lead", kLead + 1, kLead + 1},
               {"half a tick", kTick / 2, kTick / 2},
               {"a cycle short of a tick", kTick - 1, kTick - 1},
               {"a tick", kTick, 2 * kTick},
               {"three ticks and a bit", 3 * kTick + 100, 4 * kTick}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start();
    services::PlayTone(2000, 2);
    // The first tone runs from tick 1 to tick 3, so `end` is tick 3 on the platform's own clock.
    const platform::Cycles end = sim->StartTickCycles() + Tone(0).start + Tone(0).length;
    sim->WaitForEvent(end + c.silence);
    services::PlayTone(1000, 1);
    // After a tick of silence the request comes at tick 4 and the tone starts at tick 5, two ticks
    // after the end. After three ticks and 100 cycles it comes in tick 6 and starts at 7, four
    // after the end.
    EXPECT_EQ(Tone(1).start - (Tone(0).start + Tone(0).length), c.startAfterEnd);
    // Only a wait for the next tick moves the clock. Within the device lead the tone's start may
    // even lie before the present time.
    EXPECT_EQ(sim->Now(), std::max(end + c.silence, Tone(1).start + sim->StartTickCycles()));
  }
}

TEST_F(SoundTest, AFullQueueWaitsUntilTheOldestToneHasFinished) {
  for (std::size_t i = 0; i < services::kToneQueueCapacity; ++i) services::PlayTone(200, 1);
  const platform::Cycles firstEnd = sim->StartTickCycles() + Tone(0).start + Tone(0).length;
  EXPECT_LT(sim->Now(), firstEnd);
  // One tone more than the queue holds: the call returns only when the oldest one ends and frees
  // its place.
  services::PlayTone(300, 1);
  EXPECT_EQ(sim->Now(), firstEnd);
  EXPECT_EQ(Tone(256).start, Tone(255).start + kCyclesPerTick);
}

TEST_F(SoundTest, ALengthOfZeroSilencesAtOnceAndEmptiesTheQueue) {
  services::PlayTone(200, 10);
  services::PlayTone(300, 10);
  // The first tone started at tick 1, so at tick 4 it has sounded for 3 of its 10 ticks. Silencing
  // cuts its logged length to that, and the second tone, which never began, leaves the log.
  sim->WaitForEvent(sim->Now() + 3 * kCyclesPerTick);
  services::PlayTone(200, 0);
  ASSERT_EQ(sim->Tones().size(), 1u);
  EXPECT_EQ(Tone(0).length, 3 * kCyclesPerTick);
  EXPECT_EQ(services::ToneQueueEnd(), 0);
}

TEST_F(SoundTest, InvalidFrequenciesAndLengthsAreErrors) {
  struct Case {
    int frequency;
    // A length of 67108865 ticks would be 2^31 + 32 steps.
    double ticks;
  } cases[] = {{36, 1}, {32768, 1}, {-200, 1}, {200, -1}, {200, 67108865}};
  for (const Case& c : cases) {
    Start();
    EXPECT_THROW(services::PlayTone(c.frequency, c.ticks), services::ProgramEnd);
    EXPECT_TRUE(sim->Events().at(0).event.starts_with("error 5 tests/services/sound_test.cpp:"));
    EXPECT_TRUE(sim->Tones().empty());
  }
}

TEST_F(SoundTest, TheBeepSoundsFourAndAHalfTicksAndReturnsEightTicksLater) {
  services::Beep();
  ASSERT_EQ(sim->Tones().size(), 1u);
  // No whole frequency gives this divider by the rounding of PlayTone: 800 Hz gives 1491 and 799
  // Hz gives 1493.
  EXPECT_EQ(Tone(0).divider, 1492);
  EXPECT_EQ(Tone(0).start, kCyclesPerTick);
  EXPECT_EQ(Tone(0).length, 144 * kCyclesPerToneStep);
  // The sound starts at tick 1 and the call returns at 1 + 8 = 9, 3.5 ticks after the sound has
  // ended.
  EXPECT_EQ(Tick(), 9);
}

TEST_F(SoundTest, TheEndWaitsForQueuedTones) {
  services::PlayTone(2000, 5);
  services::PlayTone(1000, 5);
  EXPECT_THROW(services::End(), services::ProgramEnd);
  // Tick 1 plus 5 + 5 ticks of tones.
  EXPECT_EQ(Tick(), 11);
  EXPECT_EQ(sim->Events().back().event, "end");
}

}  // namespace
