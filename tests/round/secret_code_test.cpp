// The secret code: permutations on the easy level, every code possible on the hard one, and
// the seed taken from the time of day.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <string_view>

#include "platform/vga.h"
#include "round/secret_code.h"
#include "services/time.h"
#include "tests/services/services_fixture.h"
#include "tools/sim_runner.h"

namespace {

using rounds::Code;

class SecretCodeTest : public test_support::ServicesTest {};

// One draw per seed, as each round seeds afresh from the clock: seeds a tick apart.
Code Drawn(void (*draw)(Code&), int tick) {
  services::Randomize(tick * platform::kSecondsPerTick);
  Code code{};
  draw(code);
  return code;
}

TEST_F(SecretCodeTest, EveryEasyCodeIsAPermutationOfTheFiveColours) {
  std::set<Code> seen;
  for (int tick = 0; tick < 20000; ++tick) {
    Code code = Drawn(rounds::DrawEasyCode, tick);
    seen.insert(code);
    std::sort(code.begin(), code.end());
    ASSERT_EQ(code, (Code{1, 2, 3, 4, 5})) << tick;
  }
  EXPECT_EQ(seen.size(), 120u);  // all orders occur
}

TEST_F(SecretCodeTest, HardCodesCoverAllCodesEvenly) {
  constexpr int kCodes = 3125, kRounds = 200000;
  std::vector<int> counts(kCodes);
  for (int tick = 0; tick < kRounds; ++tick) {
    const Code code = Drawn(rounds::DrawHardCode, tick);
    int index = 0;
    for (int colour : code) {
      ASSERT_GE(colour, 1);
      ASSERT_LE(colour, 5);
      index = index * 5 + colour - 1;
    }
    ++counts[std::size_t(index)];
  }
  // Chi-square with 3124 degrees of freedom: mean 3124, σ ≈ 79; 3450 is beyond 4 σ.
  const double expected = double(kRounds) / kCodes;
  double chiSquare = 0;
  for (int c : counts) chiSquare += (c - expected) * (c - expected) / expected;
  EXPECT_EQ(std::count(counts.begin(), counts.end(), 0), 0);
  EXPECT_LT(chiSquare, 3450);
  EXPECT_GT(chiSquare, 2800);
}

rounds::Code CodeOfRound(std::string_view level, double clock) {
  const std::string script = "clock " + std::to_string(clock) + "\nkey " + std::string(level) +
                             "\nwait 2\nkey ESC\nwait 3\n";
  tools::RunScript(platform::sim::ParseScript(script));
  return rounds::SecretCode;
}

TEST(SecretCodeRounds, TheSameTimeOfDayGivesTheSameCodeOnTheSameLevel) {
  for (std::string_view level : {"F2", "F3"}) {
    const Code first = CodeOfRound(level, 30000);
    EXPECT_EQ(CodeOfRound(level, 30000), first) << level;
    EXPECT_EQ(CodeOfRound(level, 30000.01), first) << level;  // within the same tick
    EXPECT_NE(CodeOfRound(level, 30001), first) << level;
  }
}

TEST(SecretCodeRounds, TheLevelsToneStartsWhileTheMenuIsStillShown) {
  // The clock stands just after a tick, so the tone waits almost a whole tick to start.
  const auto run = tools::RunScript(platform::sim::ParseScript(
      "clock 30000.025\nwait 0.5\nkey F3\nwait 0.04\nsnap waiting.png\nwait 1\nsnap board.png"));
  const platform::Display& waiting = run.platform->Snapshots().at("waiting.png");
  EXPECT_EQ(waiting.Pixel(245, 295), 15);  // the top left of the menu's first button
  ASSERT_FALSE(run.platform->Tones().empty());
  EXPECT_EQ(run.platform->Tones()[0].divider, 1193182 / 300);
  EXPECT_EQ(run.platform->Snapshots().at("board.png").Pixel(12, 6), 12);  // the board's frame
}

// A round with a chosen code plays as any other: the same tones, its guesses scored against
// that code; the round after it draws from the clock again.
TEST(SecretCodeRounds, AChosenCodeStandsInForTheFirstDrawAlone) {
  const rounds::ChosenCode chosen{.easy = {5, 3, 1, 4, 2}, .hard = {4, 4, 1, 5, 1}};
  const struct {
    std::string_view key;
    Code code;
    std::string_view digits;
  } cases[] = {{"F2", chosen.easy, "53142"}, {"F3", chosen.hard, "44151"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    const std::string key = "key " + std::string(c.key) + "\n";
    const std::string revealed = "clock 36000\nwait 0.5\n" + key + "wait 3\nkey F10\nwait 6\n" +
                                 key + "wait 3\nkey F10\nwait 6\n";
    const auto drawn = tools::RunScript(platform::sim::ParseScript(revealed));
    const auto played = tools::RunScript(platform::sim::ParseScript(revealed), chosen);
    ASSERT_EQ(played.finishedRounds.size(), 2u);
    ASSERT_EQ(drawn.finishedRounds.size(), 2u);
    EXPECT_EQ(played.finishedRounds[0].code, c.code);
    EXPECT_NE(drawn.finishedRounds[0].code, c.code);
    EXPECT_EQ(played.finishedRounds[1].code, drawn.finishedRounds[1].code);
    // The report tells which round's code was the chosen one.
    EXPECT_TRUE(played.finishedRounds[0].chosen);
    EXPECT_FALSE(played.finishedRounds[1].chosen);
    EXPECT_FALSE(drawn.finishedRounds[0].chosen);
    EXPECT_EQ(tools::TonesTable(*played.platform), tools::TonesTable(*drawn.platform));

    const auto won = tools::RunScript(
        platform::sim::ParseScript("clock 36000\nwait 0.5\n" + key + "wait 3\ntype " +
                                   std::string(c.digits) + "\nwait 8\n"),
        chosen);
    ASSERT_EQ(won.finishedRounds.size(), 1u);
    EXPECT_EQ(won.finishedRounds[0].ending, rounds::Ending::Won);
    EXPECT_EQ(won.finishedRounds[0].rowCount, 1);
  }
}

}  // namespace
