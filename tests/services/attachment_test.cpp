// The services' attachment to a platform: every service starts afresh, and at its end the
// platform attached before is attached again.
#include <gtest/gtest.h>

#include "platform/sim/sim_platform.h"
#include "services/drawing.h"
#include "services/input.h"
#include "services/input_state.h"
#include "services/screen_state.h"
#include "services/sound.h"
#include "services/system.h"
#include "services/time.h"

namespace {

using namespace services;
using platform::sim::ParseScript;
using platform::sim::SimPlatform;

// Gives the key trap something to be armed with.
void NoHandler() {}

TEST(Attachment, StartsEveryServiceAfresh) {
  SimPlatform first(ParseScript("")), second(ParseScript(""));
  double firstRandom;
  {
    // Each service is used and left in a changed state: a key unread, a tone queued, the trap
    // armed. The block ends this attachment before the second platform is attached.
    const Attachment attachment(first);
    // Taken before Randomize, so it is the first number of a fresh sequence, which the second
    // attachment must give again.
    firstRandom = Random();
    SetScreenMode(kGraphicsMode);
    RunDrawing("s8");
    ArmKeyTrap(NoHandler);
    InputReceiver().KeyPressed('1', 2);
    PlayTone(440, 4);
    Randomize(5);
  }
  const Attachment attachment(second);
  EXPECT_EQ(Screen().mode, kTextMode);
  EXPECT_EQ(Screen().foreground, 7);
  EXPECT_FALSE(KeyWaiting());
  EXPECT_EQ(KeyTrapState(), TrapState::Off);
  EXPECT_EQ(ToneQueueEnd(), 0);
  EXPECT_EQ(Random(), firstRandom);
  SetScreenMode(kGraphicsMode);
  RunDrawing("bm100,100 r4");
  // With the s8 of the first attachment still in force, r4 would move 8 pixels and end at x 108.
  EXPECT_EQ(Screen().pen, (Point{104, 100}));  // at scale 4 again, not 8
}

TEST(Attachment, GivesThePlatformAttachedBeforeBackAtItsEnd) {
  SimPlatform outer(ParseScript("")), inner(ParseScript(""));
  const Attachment attachment(outer);
  {
    const Attachment nested(inner);
    PlayTone(440, 1);
  }
  PlayTone(880, 1);
  // The two pitches tell the tones apart: 440 must be the inner platform's only tone and 880 the
  // outer's. The sizes are asserted first because the next lines read element 0.
  ASSERT_EQ(inner.Tones().size(), 1u);
  EXPECT_EQ(inner.Tones()[0].divider, platform::kToneClockHz / 440);
  ASSERT_EQ(outer.Tones().size(), 1u);
  EXPECT_EQ(outer.Tones()[0].divider, platform::kToneClockHz / 880);
}

}  // namespace
