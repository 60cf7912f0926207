// The scores of a whole lost round: their places on the board and their tones.
#include <gtest/gtest.h>

#include <algorithm>

#include "round/geometry.h"
#include "tools/sim_runner.h"

namespace {

using namespace rounds;

// Ten misses against the easy code 31542 of this clock, then an eleventh.
constexpr std::string_view kLoss =
    "clock 36000\nwait 0.5\nkey F2\nwait 3\n"
    "type 12345\nwait 3.5\ntype 11111\nwait 3.5\ntype 22222\nwait 3.5\ntype 33333\nwait 3.5\n"
    "type 44444\nwait 3.5\ntype 55555\nwait 3.5\ntype 54321\nwait 3.5\ntype 13542\nwait 3.5\n"
    "type 31524\nwait 3.5\ntype 21543\nwait 3.5\ntype 31545\nwait 2\nsnap last.png";

TEST(Evaluation, EachRowsCountsStandInItsScoreButtonAndRowElevenShowsNone) {
  const auto run = tools::RunScript(platform::sim::ParseScript(kLoss));
  const struct {
    int colour, position;
  } expected[] = {{5, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {5, 0}, {5, 3}, {5, 3}, {5, 3}};
  const auto& events = run.platform->Events();
  auto printed = [&](const std::string& text) {
    return std::any_of(events.begin(), events.end(),
                       [&](const auto& e) { return e.event == text; });
  };
  const int textRows[] = {3, 5, 8, 10, 13, 15, 18, 20, 23, 25};
  for (int row = 1; row <= 10; ++row) {
    const int t = textRows[row - 1];
    EXPECT_EQ(ScoreTextRow(row), t);
    const auto& e = expected[row - 1];
    EXPECT_TRUE(printed("print " + std::to_string(t) + " 36 Farbe " + std::to_string(e.colour)))
        << row;
    EXPECT_TRUE(printed("print " + std::to_string(t) + " 45 Pos " + std::to_string(e.position)))
        << row;
  }
  const platform::Display& last = run.platform->Snapshots().at("last.png");
  EXPECT_EQ(last.Pixel(kScoreButtonX, GuessRowY(10)), 15);
  EXPECT_EQ(last.Pixel(kScoreButtonX, GuessRowY(11)), 0);  // no score button in row 11
  // Row 11's guess is still in the entry row while the last second passes.
  EXPECT_EQ(last.Pixel(LeftFieldX(5) + 10, kEntryRowY + 10), 5);
  EXPECT_EQ(last.Pixel(GuessFieldX(5) + 10, GuessRowY(11) + 10), 5);
  // Hits sound as 200 Hz tones of 2 ticks, one per hit: 1+1+1+1+1+1+0+3+3+3 and row 11's 4.
  const auto& tones = run.platform->Tones();
  EXPECT_EQ(
      std::count_if(tones.begin(), tones.end(), [](const auto& t) { return t.divider == 5965; }),
      19);
}

}  // namespace
