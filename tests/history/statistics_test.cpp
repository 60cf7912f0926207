// The statistics per level over a small table of finished rounds, counted by hand, and the days
// played in a row.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

#include "analysis/calendar.h"
#include "analysis/code_number.h"
#include "history/statistics.h"

namespace {

using analysis::Date;
using analysis::Ending;
using analysis::FinishedRound;
using analysis::Level;

// The row count is the only thing about the rows that these tests use, so the rows are
// default-made and the code is the same each time. The count must not be negative, as the cast
// would turn it into a huge size.
FinishedRound Round(Level level, Ending ending, int rows) {
  return {"", level, ending, {1, 2, 3, 4, 5}, std::vector<analysis::ScoredRow>(std::size_t(rows))};
}

TEST(CountRounds, NoRoundsGiveZeros) {
  const history::Statistics s = history::CountRounds({});
  for (Level level : {Level::Easy, Level::Hard}) {
    const history::LevelStatistics& l = s.Of(level);
    EXPECT_EQ(l.finished + l.won + l.lost + l.revealed + l.fewestWonRows, 0);
    // Without a win there is nothing to divide by. A 0/0 average would be NaN, which equals
    // nothing and would fail here.
    EXPECT_EQ(l.averageWonRows, 0);
    for (int wins : l.winsInRow) EXPECT_EQ(wins, 0);
  }
}

TEST(CountRounds, CountsEachLevelApart) {
  // The levels alternate so that a count landing in the wrong one shows. Hard's revealed round has
  // 3 rows, fewer than its best win at 6, so it would spoil the fewest if rounds not won were
  // included.
  const std::vector<FinishedRound> rounds = {
      Round(Level::Easy, Ending::Won, 4),      Round(Level::Hard, Ending::Won, 11),
      Round(Level::Easy, Ending::Won, 1),      Round(Level::Hard, Ending::Lost, 11),
      Round(Level::Easy, Ending::Revealed, 0), Round(Level::Hard, Ending::Revealed, 3),
      Round(Level::Easy, Ending::Won, 4),      Round(Level::Hard, Ending::Won, 6),
      Round(Level::Easy, Ending::Lost, 11),
  };
  const history::Statistics s = history::CountRounds(rounds);
  struct Expected {
    Level level;
    int finished, won, lost, revealed;
    // Over won rounds alone: Easy (4 + 1 + 4) / 3 = 3.0, Hard (11 + 6) / 2 = 8.5.
    double average;
    int fewest;
    // Index 0 stands for a win in one row: Easy's two wins in four rows are at index 3, Hard's win
    // in eleven at index 10.
    std::array<int, 11> wins;
  } cases[] = {
      {Level::Easy, 5, 3, 1, 1, 3.0, 1, {1, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0}},
      {Level::Hard, 4, 2, 1, 1, 8.5, 6, {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
  };
  for (const Expected& e : cases) {
    const history::LevelStatistics& l = s.Of(e.level);
    EXPECT_EQ(l.finished, e.finished);
    EXPECT_EQ(l.won, e.won);
    EXPECT_EQ(l.lost, e.lost);
    EXPECT_EQ(l.revealed, e.revealed);
    EXPECT_DOUBLE_EQ(l.averageWonRows, e.average);
    EXPECT_EQ(l.fewestWonRows, e.fewest);
    EXPECT_EQ(l.winsInRow, e.wins);
  }
}

TEST(DaysInARow, CountsTheDatesEndingTodayOrYesterday) {
  const Date today{2027, 1, 1};
  const struct {
    const char* what;
    std::vector<Date> played;
    Date today;
    // Empty when no date was ever played, which differs from 0, a row of days that has ended or
    // not begun.
    std::optional<int> days;
  } cases[] = {
      {"never played", {}, today, {}},
      {"today alone", {{2027, 1, 1}}, today, 1},
      {"across the year's end", {{2026, 12, 30}, {2026, 12, 31}, {2027, 1, 1}}, today, 3},
      {"up to yesterday, today not yet", {{2026, 12, 30}, {2026, 12, 31}}, today, 2},
      {"the day before yesterday: ended", {{2026, 12, 30}}, today, 0},
      {"a gap ends it", {{2026, 12, 28}, {2026, 12, 29}, {2026, 12, 31}, {2027, 1, 1}}, today, 2},
      {"two rounds a day count once", {{2027, 1, 1}, {2026, 12, 31}, {2027, 1, 1}}, today, 2},
      {"a date after today counts for nothing", {{2027, 1, 2}, {2027, 1, 1}}, today, 1},
      {"and alone leaves none", {{2027, 1, 2}}, today, 0},
      {"across a leap day", {{2028, 2, 28}, {2028, 2, 29}, {2028, 3, 1}}, {2028, 3, 2}, 3},
      {"a year without one", {{2027, 2, 28}, {2027, 3, 1}}, {2027, 3, 1}, 2},
  };
  for (const auto& c : cases) EXPECT_EQ(history::DaysInARow(c.played, c.today), c.days) << c.what;
}

// Only the rounds of a code of the day give dates.
TEST(DaysInARow, TakesTheDatesOfTheCodesOfTheDayAlone) {
  // No round here is won or has a row, so a date counts however the round ended.
  std::vector<FinishedRound> rounds(3, {"", Level::Hard, Ending::Revealed, {1, 1, 1, 1, 1}, {}});
  rounds[0].daily = Date{2026, 12, 29};
  // A code number without a daily date must add nothing to the list.
  rounds[1].number = analysis::kFirstCodeNumber;
  rounds[2].daily = Date{2026, 12, 30};
  // The parentheses around the vector keep the macro from splitting its braces at the commas.
  EXPECT_EQ(history::DailyDates(rounds), (std::vector<Date>{{2026, 12, 29}, {2026, 12, 30}}));
}

}  // namespace
