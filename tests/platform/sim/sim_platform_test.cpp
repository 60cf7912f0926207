// The simulated platform: virtual time, the delivery of scripted input, and its records.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/sim/sim_platform.h"

namespace {

using platform::kCyclesPerSecond;
using platform::kCyclesPerTick;
using platform::kNoDeadline;
using platform::sim::ParseScript;
using platform::sim::ScriptFinished;
using platform::sim::SimPlatform;

struct Recorder final : platform::InputSink {
  void KeyPressed(std::uint8_t character, std::uint8_t) override { keys += char(character); }
  void BreakRequested() override { breaks++; }
  std::string keys;
  int breaks = 0;
};

class SimPlatformTest : public ::testing::Test {
 protected:
  void Start(std::string_view script) {
    sim = std::make_unique<SimPlatform>(ParseScript(script));
    sim->Connect(input);
    start = sim->Now();
  }
  Recorder input;
  std::unique_ptr<SimPlatform> sim;
  platform::Cycles start = 0;
};

TEST_F(SimPlatformTest, TheClockStartsAtTheScriptsTimeOfDayAndMovesOnlyInWaits) {
  Start("clock 3600\nwait 10\nkey a");
  EXPECT_EQ(start, 3600 * kCyclesPerSecond);
  EXPECT_EQ(sim->Now(), start);
  sim->WaitForEvent(start + 5);
  EXPECT_EQ(sim->Now(), start + 5);
}

TEST_F(SimPlatformTest, AWaitEndsEarlyWhenAnActionIsDueAndPerformsAllThatAreDueThen) {
  Start("wait 1\ntype ab\nwait 1\nkey c");
  sim->WaitForEvent(start + 5 * kCyclesPerSecond);
  EXPECT_EQ(sim->Now(), start + kCyclesPerSecond);
  EXPECT_EQ(input.keys, "ab");
  sim->WaitForEvent(kNoDeadline);
  EXPECT_EQ(input.keys, "abc");
  EXPECT_EQ(sim->Now(), start + 2 * kCyclesPerSecond);
}

TEST_F(SimPlatformTest, WaitingForInputAfterTheLastActionEndsTheRun) {
  Start("key a");
  sim->WaitForEvent(kNoDeadline);
  EXPECT_THROW(sim->WaitForEvent(kNoDeadline), ScriptFinished);
  // A program that still has deadlines runs on, up to a day past the script.
  sim->WaitForEvent(start + kCyclesPerSecond);
  EXPECT_EQ(sim->Now(), start + kCyclesPerSecond);
  EXPECT_THROW(sim->WaitForEvent(start + 86401 * kCyclesPerSecond), ScriptFinished);
}

TEST_F(SimPlatformTest, ThePointerStaysInsideItsBoundsAndRemembersWhereTheButtonWentDown) {
  Start("move 300 300\ndown\nwait 1\nmove 5 5\nup\nbreak");
  sim->ConfinePointer({16, 8, 248, 464});
  EXPECT_EQ(sim->Mouse().x, 16);  // moved in when it was confined
  sim->WaitForEvent(start + 1);
  EXPECT_TRUE(sim->Mouse().leftDown);
  EXPECT_EQ(sim->Mouse().pressX, 248);
  EXPECT_EQ(sim->Mouse().pressY, 300);
  sim->WaitForEvent(kNoDeadline);
  EXPECT_EQ(sim->Mouse().x, 16);
  EXPECT_EQ(sim->Mouse().y, 8);
  EXPECT_FALSE(sim->Mouse().leftDown);
  EXPECT_EQ(sim->Mouse().pressX, 248);
  EXPECT_EQ(input.breaks, 1);
}

TEST_F(SimPlatformTest, StoppingTonesCutsThePlayingOneAndDropsLaterOnes) {
  Start("");
  const platform::Cycles t0 = sim->StartTickCycles();
  sim->PlayTone({t0 + kCyclesPerTick, 5965, 2 * kCyclesPerTick});
  sim->PlayTone({t0 + 3 * kCyclesPerTick, 5965, 2 * kCyclesPerTick});
  sim->StopTones(t0 + 2 * kCyclesPerTick);
  ASSERT_EQ(sim->Tones().size(), 1u);
  EXPECT_EQ(sim->Tones()[0].start, kCyclesPerTick);
  EXPECT_EQ(sim->Tones()[0].length, kCyclesPerTick);
}

TEST_F(SimPlatformTest, SnapshotsCopyThePictureAsItWasAtTheirTime) {
  Start("wait 1\nsnap a.png\nwait 1\nsnap b.png\ntext t.txt");
  platform::Display display;
  display.mode = platform::Display::Mode::Graphics;
  sim->ShowDisplay(display);
  display.Pixel(3, 4) = 9;
  sim->WaitForEvent(start + kCyclesPerSecond + 1);
  display.Pixel(3, 4) = 12;
  display.text.fill(' ');
  display.text[0] = 0x81;
  sim->WaitForEvent(kNoDeadline);
  EXPECT_EQ(sim->Snapshots().at("a.png").Pixel(3, 4), 9);
  EXPECT_EQ(sim->Snapshots().at("b.png").Pixel(3, 4), 12);
  EXPECT_EQ(sim->TextScreens().at("t.txt").substr(0, 3), "ü\n");
}

TEST_F(SimPlatformTest, EventsCountWholeTicksFromTheRunsStartTick) {
  Start("wait 1\nkey a");
  sim->SetPointerVisible(true);
  sim->SetPointerVisible(true);  // no change, no record
  sim->WaitForEvent(kNoDeadline);
  sim->ModeSelected(12);
  sim->TextPrinted(3, 7, "x\x99");
  sim->ErrorReported(5, "round/board.cpp:12");
  const auto& e = sim->Events();
  ASSERT_EQ(e.size(), 4u);
  EXPECT_EQ(e[0].event, "pointer shown");
  EXPECT_EQ(e[0].tick, 0);
  EXPECT_EQ(e[1].tick, (start + kCyclesPerSecond) / kCyclesPerTick - start / kCyclesPerTick);
  EXPECT_EQ(e[1].event, "mode 12");
  EXPECT_EQ(e[2].event, "print 3 7 xÖ");
  EXPECT_EQ(e[3].event, "error 5 round/board.cpp:12");
}

// Format 2: the clock gives the script's readings one by one whatever the waits ask, and each
// action comes at its look for input (a wait, a pump or a look at the mouse) with the clock at
// its arrival; after the last reading the clock moves in waits again.
TEST_F(SimPlatformTest, Format2GivesTheReadingsAndEachActionAtItsLook) {
  Start("format 2\nclock 3600\ntime 10 20\nlook 2 5\nkey a\nlook 3 6\nmove 7 8\ntime 10\n");
  const platform::Cycles clock = 3600 * kCyclesPerSecond;
  EXPECT_EQ(start, clock + 10);                 // the first reading
  sim->WaitForEvent(start + kCyclesPerSecond);  // look 1: nothing due, and time stands
  EXPECT_EQ(input.keys, "");
  EXPECT_EQ(sim->Now(), clock + 30);
  sim->PumpEvents();  // look 1 after the second reading
  EXPECT_EQ(input.keys, "");
  sim->PumpEvents();  // look 2
  EXPECT_EQ(input.keys, "a");
  EXPECT_EQ(sim->Mouse().x, 7);  // look 3
  EXPECT_EQ(sim->Now(), clock + 40);
  // The readings given, the clock moves in waits again, and waiting for input ends the run.
  sim->WaitForEvent(clock + kCyclesPerSecond);
  EXPECT_EQ(sim->Now(), clock + kCyclesPerSecond);
  EXPECT_THROW(sim->WaitForEvent(kNoDeadline), ScriptFinished);
}

// A game that waits for input the script places after readings it never makes (a script not
// made by this game) gets that input at once, and the run ends where no input is left.
TEST_F(SimPlatformTest, Format2GivesInputPlacedAfterReadingsNeverMadeToAGameThatWaitsForIt) {
  Start("format 2\ntime 0 5 5\nkey b\ntime 5\n");
  sim->WaitForEvent(kNoDeadline);
  EXPECT_EQ(input.keys, "b");
  EXPECT_EQ(sim->Now(), start + 15);
  EXPECT_THROW(sim->WaitForEvent(kNoDeadline), ScriptFinished);
}

}  // namespace
