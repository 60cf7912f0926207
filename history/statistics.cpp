// The statistics of finished rounds, one set per level.
#include "history/statistics.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "analysis/texts.h"

namespace history {

using namespace analysis;

namespace {
// The average and the fewest rows of the wins follow from the wins in each row.
void SumUpWins(LevelStatistics& s) {
  int rows = 0;
  // Counting down from the last row leaves the lowest row with a win as the final value of
  // fewestWonRows. Two wins in row 3 and one in row 5 give rows = 5 + 6 = 11, an average of 11 / 3
  // and a fewest of 3.
  for (int row = rounds::kRows; row >= 1; --row) {
    const int wins = s.winsInRow[std::size_t(row - 1)];
    rows += row * wins;
    if (wins > 0) s.fewestWonRows = row;
  }
  // Without a win the average keeps its 0, and nothing is divided by zero.
  if (s.won > 0) s.averageWonRows = double(rows) / s.won;
}
}  // namespace

Statistics CountRounds(std::span<const FinishedRound> rounds) {
  Statistics statistics;
  for (const FinishedRound& round : rounds) {
    LevelStatistics& s = statistics.Of(round.level);
    // Counted before the ending is looked at, so a round marked won with an impossible number of
    // rows still counts as finished, though not as won.
    ++s.finished;
    const std::size_t rows = round.rows.size();
    switch (round.ending) {
      case Ending::Won:
        // A win takes one row at least and the last row at most: anything else is no win.
        if (rows >= 1 && rows <= s.winsInRow.size()) {
          // Both counts rise together, so here won equals the sum of winsInRow, which the average
          // relies on.
          ++s.won;
          ++s.winsInRow[rows - 1];
        }
        break;
      case Ending::Lost:
        ++s.lost;
        break;
      case Ending::Revealed:
        ++s.revealed;
        break;
    }
  }
  SumUpWins(statistics.easy);
  SumUpWins(statistics.hard);
  return statistics;
}

std::string StatisticsTable(const Statistics& statistics) {
  std::string table;
  for (std::string_view head : {kTexts.level, kTexts.finished, kTexts.won, kTexts.lost,
                                kTexts.revealed, kTexts.averageWonRows, kTexts.fewestWonRows}) {
    table += std::string(head) + '\t';
  }
  for (int row = 1; row <= rounds::kRows; ++row) {
    table += std::string(kTexts.winsInRow) + ' ' + std::to_string(row) + '\t';
  }
  // Each head cell brought its own tab; the last one becomes the line's end, so the head has as
  // many cells as the level lines.
  table.back() = '\n';
  for (Level level : {Level::Easy, Level::Hard}) {
    const LevelStatistics& s = statistics.Of(level);
    char average[32];
    std::snprintf(average, sizeof average, "%.2f", s.averageWonRows);
    table += std::string(LevelText(level));
    for (int count : {s.finished, s.won, s.lost, s.revealed}) table += '\t' + std::to_string(count);
    table += '\t' + std::string(average) + '\t' + std::to_string(s.fewestWonRows);
    for (int wins : s.winsInRow) table += '\t' + std::to_string(wins);
    table += '\n';
  }
  return table;
}

std::vector<Date> DailyDates(std::span<const FinishedRound> rounds) {
  std::vector<Date> dates;
  for (const FinishedRound& round : rounds)
    if (round.daily) dates.push_back(*round.daily);
  return dates;
}

std::optional<int> DaysInARow(std::span<const Date> played, const Date& today) {
  // Never having played gives nothing, which callers can tell from the 0 of a row that has ended.
  if (played.empty()) return {};
  const auto playedOn = [played](std::int64_t day) {
    return std::any_of(played.begin(), played.end(),
                       [day](const Date& date) { return DaysSince1970(date) == day; });
  };
  std::int64_t day = DaysSince1970(today);
  // Today not played yet leaves yesterday's row standing.
  if (!playedOn(day)) --day;
  // The dates may come in any order and repeat, since each day is looked up afresh. With the 28th,
  // 29th and 30th played and today the 31st, day falls back to the 30th and the count is 3.
  int count = 0;
  while (playedOn(day - count)) ++count;
  return count;
}

std::string DaysInARowLine(int days) {
  return std::string(kTexts.daysInARow) + " (" + std::string(kTexts.dailyCode) + ")\t" +
         std::to_string(days) + '\n';
}

Statistics Sum(const Statistics& a, const Statistics& b) {
  Statistics sum;
  for (const Level level : {Level::Easy, Level::Hard}) {
    LevelStatistics& s = sum.Of(level);
    const LevelStatistics &x = a.Of(level), &y = b.Of(level);
    s.finished = x.finished + y.finished;
    s.won = x.won + y.won;
    s.lost = x.lost + y.lost;
    s.revealed = x.revealed + y.revealed;
    for (std::size_t i = 0; i < s.winsInRow.size(); ++i)
      s.winsInRow[i] = x.winsInRow[i] + y.winsInRow[i];
    // Averages cannot be added, so they are worked out again from the summed counts: one win in
    // row 2 and three in row 6 average 20 / 4 = 5.
    SumUpWins(s);
  }
  return sum;
}

}  // namespace history
