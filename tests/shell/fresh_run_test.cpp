// A fresh run of the program: every part of its state starts afresh, and runs do not nest.
#include "shell/fresh_run.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "mouse/mouse.h"
#include "platform/sim/sim_platform.h"
#include "round/round_state.h"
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
using shell::FreshRun;

// Checks that program state held outside any object, in the services, the mouse zones and the
// round, is tied to the life of a FreshRun. One test dirties that state in a first run and reads
// it in a second; the other tries to start a run inside a living one. Each platform is declared
// before its run and so outlives it.
void NoHandler() {}

TEST(FreshRun, StartsEveryPartOfTheStateAfresh) {
  SimPlatform first(ParseScript("")), second(ParseScript(""));
  double firstRandom;
  {
    // The braces end this run before the next begins, as two living runs are refused.
    const FreshRun run(first);
    // Drawn before Randomize below, so it is the first number of an unseeded run and comparable
    // with the second run's first draw.
    firstRandom = Random();
    SetScreenMode(kGraphicsMode);
    RunDrawing("s8");
    ArmKeyTrap(NoHandler);
    InputReceiver().KeyPressed('1', 2);
    PlayTone(440, 4);
    Randomize(5);
    mouse::AddMouseZone(1, 1, 2, 2, '1', 2);
    rounds::SecretCode = {1, 2, 3, 4, 5};
    rounds::RowCounter = 7;
    rounds::SquarePiece = std::string("r4");
  }
  const FreshRun run(second);
  EXPECT_EQ(Screen().mode, kTextMode);
  EXPECT_EQ(Screen().foreground, 7);
  EXPECT_FALSE(KeyWaiting());
  EXPECT_EQ(KeyTrapState(), TrapState::Off);
  EXPECT_EQ(ToneQueueEnd(), 0);
  EXPECT_EQ(Random(), firstRandom);
  EXPECT_EQ(mouse::RegisteredZoneCount(), 0);
  EXPECT_EQ(rounds::SecretCode, (rounds::Code{}));
  EXPECT_EQ(rounds::RowCounter, 0);
  EXPECT_EQ(rounds::SquarePiece.Content(), "");
  SetScreenMode(kGraphicsMode);
  // The scale shows only in what is drawn: r4 from 100 ends at 104, where a leftover s8 would
  // carry it to 108.
  RunDrawing("bm100,100 r4");
  EXPECT_EQ(Screen().pen, (Point{104, 100}));  // at scale 4 again, not 8
}

TEST(FreshRun, ASecondRunWhileOneLivesIsRefusedAndLeavesTheFirstAsItWas) {
  SimPlatform outer(ParseScript("")), inner(ParseScript(""));
  const FreshRun run(outer);
  // A value other than the initial 0, so that a refused run which had already reset the state
  // would be noticed.
  rounds::RowCounter = 3;
  EXPECT_THROW(FreshRun{inner}, std::logic_error);
  EXPECT_EQ(rounds::RowCounter, 3);
  // The tone shows which platform the services still use: it must reach the outer one.
  PlayTone(880, 1);
  EXPECT_TRUE(inner.Tones().empty());
  ASSERT_EQ(outer.Tones().size(), 1u);
  EXPECT_EQ(outer.Tones()[0].divider, platform::kToneClockHz / 880);
}

}  // namespace
