// A break request ends the program within a tick in every wait, also in those that have no check
// point, while the F10 trap still waits for the game's check points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "mouse/mouse.h"
#include "services/input.h"
#include "services/screen.h"
#include "services/sound.h"
#include "services/system.h"
#include "services/time.h"
#include "tests/services/services_fixture.h"

namespace {

using platform::Cycles;
using platform::kCyclesPerSecond;
using platform::kCyclesPerTick;

struct WaitCase {
  const char* name;
  // Brings the services to the wait, with nothing else to do for the break to come in.
  std::function<void()> prepare;
  // The wait itself, which the break request is to cut short.
  std::function<void()> wait;
};

class BreakInAWait : public test_support::ServicesTest,
                     public testing::WithParamInterface<WaitCase> {
 protected:
  static inline int trapCalls = 0;
  static void CountTrap() { ++trapCalls; }
};

// F10 comes while the wait runs, the break 0.3 s after the start, in the middle of a tick.
constexpr double kBreakSeconds = 0.3;
constexpr auto kScript =
    "mouse present\nmove 16 16\ndown\nwait 0.2\nkey F10\nwait 0.1\nbreak\nwait 60\nup";

TEST_P(BreakInAWait, EndsAtTheNextTickWithoutActingOnThePendingTrap) {
  Start(kScript);
  services::SetScreenMode(services::kGraphicsMode);
  trapCalls = 0;
  services::ArmKeyTrap(CountTrap);
  GetParam().prepare();
  ASSERT_FALSE(services::KeyTrapPending());
  EXPECT_THROW(GetParam().wait(), services::ProgramEnd);
  const Cycles breakAt = startCycles + Cycles(std::llround(kBreakSeconds * kCyclesPerSecond));
  const Cycles tickAfterBreak = (breakAt / kCyclesPerTick + 1) * kCyclesPerTick;
  // The end waits for the tones queued before.
  EXPECT_EQ(sim->Now(), std::max(tickAfterBreak, Cycles(services::ToneQueueEnd())));
  EXPECT_EQ(sim->Events().back().event, "end");
  EXPECT_TRUE(services::KeyTrapPending());
  EXPECT_EQ(trapCalls, 0);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWait, BreakInAWait,
    testing::Values(
        WaitCase{"TheTickWait", [] {},
                 [] {
                   for (;;) services::WaitForTick();
                 }},
        // The beep's 4.5 ticks sound to their end; the rest of its 8 ticks is not waited for.
        WaitCase{"TheBeep", [] {}, [] { services::Beep(); }},
        // A queue of 256 tones of 100 ticks: the next tone waits for the first to end, at the
        // 101st tick, and is never queued.
        WaitCase{"AFullToneQueue",
                 [] {
                   for (std::size_t i = 0; i < services::kToneQueueCapacity; ++i)
                     services::PlayTone(200, 100);
                 },
                 [] { services::PlayTone(300, 1); }},
        // A button held on a zone: its first repeat would come eight ticks after the click.
        WaitCase{"AHeldMouseButton",
                 [] {
                   mouse::AddMouseZone(3, 3, 1, 1, '1', 2);
                   while (!mouse::PollMouseZones(1)) {
                   }
                   services::ReadKey();
                 },
                 [] { mouse::PollMouseZones(1); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
