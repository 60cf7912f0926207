// The statistics per level over a small table of finished rounds, counted by hand.
#include <gtest/gtest.h>

#include <vector>

#include "analysis/statistics.h"

namespace {

using analysis::FinishedRound;
using analysis::Level;
using analysis::Outcome;

FinishedRound Round(Level level, Outcome outcome, int rows) {
  return {"", level, outcome, {1, 2, 3, 4, 5}, std::vector<analysis::Row>(std::size_t(rows))};
}

TEST(CountRounds, NoRoundsGiveZeros) {
  const analysis::Statistics s = analysis::CountRounds({});
  for (Level level : {Level::Easy, Level::Hard}) {
    const analysis::LevelStatistics& l = s.Of(level);
    EXPECT_EQ(l.finished + l.won + l.lost + l.revealed + l.fewestWonRows, 0);
    EXPECT_EQ(l.averageWonRows, 0);
    for (int wins : l.winsInRow) EXPECT_EQ(wins, 0);
  }
}

TEST(CountRounds, CountsEachLevelApart) {
  const std::vector<FinishedRound> rounds = {
      Round(Level::Easy, Outcome::Won, 4),      Round(Level::Hard, Outcome::Won, 11),
      Round(Level::Easy, Outcome::Won, 1),      Round(Level::Hard, Outcome::Lost, 11),
      Round(Level::Easy, Outcome::Revealed, 0), Round(Level::Hard, Outcome::Revealed, 3),
      Round(Level::Easy, Outcome::Won, 4),      Round(Level::Hard, Outcome::Won, 6),
      Round(Level::Easy, Outcome::Lost, 11),
  };
  const analysis::Statistics s = analysis::CountRounds(rounds);
  struct Expected {
    Level level;
    int finished, won, lost, revealed;
    double average;
    int fewest;
    std::array<int, 11> wins;
  } cases[] = {
      {Level::Easy, 5, 3, 1, 1, 3.0, 1, {1, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0}},
      {Level::Hard, 4, 2, 1, 1, 8.5, 6, {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
  };
  for (const Expected& e : cases) {
    const analysis::LevelStatistics& l = s.Of(e.level);
    EXPECT_EQ(l.finished, e.finished);
    EXPECT_EQ(l.won, e.won);
    EXPECT_EQ(l.lost, e.lost);
    EXPECT_EQ(l.revealed, e.revealed);
    EXPECT_DOUBLE_EQ(l.averageWonRows, e.average);
    EXPECT_EQ(l.fewestWonRows, e.fewest);
    EXPECT_EQ(l.winsInRow, e.wins);
  }
}

}  // namespace
