// The keyboard buffer, the key strings, the F10 trap and NumberValue.
#include <gtest/gtest.h>

#include <cstdint>

#include "services/input.h"
#include "services/screen.h"
#include "services/system.h"
#include "tests/services/services_fixture.h"

namespace {

using services::KeyString;
using services::ReadKey;
using services::TrapState;

// The tests type keys into the simulated run and then read them back or let a check point act on
// the trap. The call counter is static because the handler is a plain function, so it outlives
// each fixture and SetUp must clear it.
class InputTest : public test_support::ServicesTest {
 protected:
  void SetUp() override {
    Start("key SPACE");  // something to wait for, so that an empty read does not end the run
    services::SetScreenMode(services::kGraphicsMode);
    handlerCalls = 0;
  }
  static inline int handlerCalls = 0;
  static void CountingHandler() { ++handlerCalls; }
};

// A key with a character gives that character alone, so '3' with scan code 81 reads as "3". With
// character 0 the string is a zero byte and the scan code as a character: 60 gives '<'.
TEST_F(InputTest, ReadKeyGivesOneCharacterOrZeroAndTheScanCode) {
  struct Case {
    std::uint8_t character, scanCode;
    KeyString expected;
  } cases[] = {
      {' ', 57, " "},       {'1', 2, "1"},        {27, 1, "\x1b"},
      {0, 60, {'\0', '<'}}, {0, 59, {'\0', ';'}}, {'3', 81, "3"},
  };
  for (const Case& c : cases) Press(c.character, c.scanCode);
  for (const Case& c : cases) EXPECT_EQ(ReadKey(), c.expected);
}

TEST_F(InputTest, AnEmptyBufferIsReadWhenInputArrives) {
  Start("wait 1\nmove 5 5\nwait 1\nkey SPACE");
  services::SetScreenMode(services::kGraphicsMode);
  EXPECT_EQ(ReadKey(), "");  // the pointer moved: input, but no key
  EXPECT_EQ(Elapsed(), platform::kCyclesPerSecond);
  EXPECT_EQ(ReadKey(), " ");
  EXPECT_EQ(Elapsed(), 2 * platform::kCyclesPerSecond);
}

// Of the twenty presses 'a' to 't', 'a' to 'o' survive and the last five are lost.
TEST_F(InputTest, TheBufferKeepsFifteenKeysInOrderAndDropsFurtherOnes) {
  for (int i = 0; i < 20; ++i) Press(std::uint8_t('a' + i), 30);
  for (int i = 0; i < 15; ++i) EXPECT_EQ(ReadKey(), KeyString(1, char('a' + i)));
  EXPECT_FALSE(services::KeyWaiting());
}

TEST_F(InputTest, ReplacingTheBufferDiscardsTypedAheadKeys) {
  Press('1', 2);
  Press('2', 3);
  services::ReplaceKeyboardBuffer('5', 0);
  EXPECT_EQ(ReadKey(), "5");
  EXPECT_FALSE(services::KeyWaiting());
}

// Arming once serves all four presses, since a handler that returns leaves the trap armed.
TEST_F(InputTest, AnArmedTrapTakesF10WithAnyShiftKeyAndRunsAtTheNextCheckPoint) {
  services::ArmKeyTrap(CountingHandler);
  for (std::uint8_t scan : {68, 93, 103, 113}) {
    Press(0, scan);
    EXPECT_FALSE(services::KeyWaiting()) << int(scan);
    EXPECT_TRUE(services::KeyTrapPending());
    services::CheckPoint();
  }
  EXPECT_EQ(handlerCalls, 4);
  EXPECT_EQ(services::KeyTrapState(), TrapState::Armed);
}

// The pending press is a flag, not a count, so the second check point finds nothing to run.
TEST_F(InputTest, RepeatedPressesCollapseIntoOneRun) {
  services::ArmKeyTrap(CountingHandler);
  Press(0, 68);
  Press(0, 68);
  services::CheckPoint();
  services::CheckPoint();
  EXPECT_EQ(handlerCalls, 1);
}

TEST_F(InputTest, WithoutATrapF10IsAnOrdinaryKey) {
  Press(0, 68);
  services::CheckPoint();
  EXPECT_EQ(ReadKey(), KeyString({'\0', char(68)}));
}

// A handler that never returns, as the game's does: it unwinds, leaving the trap running.
struct Unwound {};
int nestedRuns = 0;
void UnwindingHandler() {
  ++nestedRuns;
  services::InputReceiver().KeyPressed(0, 68);  // pressed again while the handler runs
  // If this started the handler again, each run would press F10 anew and recurse without end.
  services::CheckPoint();                       // does not start it again
  throw Unwound{};
}

// The throw leaves the trap in Running with the second press still pending. Arming keeps that
// press, so the new handler runs without another one.
TEST_F(InputTest, WhileTheHandlerRunsF10WaitsUntilTheTrapIsArmedAgain) {
  nestedRuns = 0;
  services::ArmKeyTrap(UnwindingHandler);
  Press(0, 68);
  EXPECT_THROW(services::CheckPoint(), Unwound);
  EXPECT_EQ(nestedRuns, 1);
  EXPECT_EQ(services::KeyTrapState(), TrapState::Running);
  EXPECT_TRUE(services::KeyTrapPending());
  services::ArmKeyTrap(CountingHandler);  // as the menu does on its next entry
  services::CheckPoint();
  EXPECT_EQ(handlerCalls, 1);
}

TEST_F(InputTest, OnTheTextScreenThePendingTrapIsNotActedOn) {
  services::ArmKeyTrap(CountingHandler);
  services::SetScreenMode(services::kTextMode);
  Press(0, 68);
  services::CheckPoint();
  EXPECT_EQ(handlerCalls, 0);
}

// The request itself does not throw; the next check point does, with no trap armed.
TEST_F(InputTest, ABreakRequestEndsTheProgramAtTheNextCheckPoint) {
  services::InputReceiver().BreakRequested();
  EXPECT_THROW(services::CheckPoint(), services::ProgramEnd);
  EXPECT_EQ(sim->Events().back().event, "end");
}

// The zero-byte case gives its length because a plain literal would be cut at the zero. The last
// value is minus 2 to the 32nd, whose low 32 bits are all zero, so a narrowed result would read as
// 0.
TEST(NumberValue, ReadsALeadingNumberAndGivesZeroOtherwise) {
  struct Case {
    std::string_view text;
    std::int64_t value;
  } cases[] = {{"1", 1},
               {"5", 5},
               {"0", 0},
               {"7", 7},
               {" 42", 42},
               {"-3", -3},
               {"+8", 8},
               {"a", 0},
               {"", 0},
               {"\x1b", 0},
               {"12x", 12},
               {{"\0;", 2}, 0},
               {" ", 0},
               // beyond 32 bits, where a `long` of a 32-bit machine wraps
               {"12345678901", 12345678901},
               {"-4294967296", -4294967296}};
  for (const Case& c : cases) EXPECT_EQ(services::NumberValue(c.text), c.value) << c.text;
}

}  // namespace
