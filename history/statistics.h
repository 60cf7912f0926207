// The statistics of finished rounds, one set per level.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/calendar.h"

namespace history {

struct LevelStatistics {
  int finished = 0;
  int won = 0;
  int lost = 0;
  int revealed = 0;
  double averageWonRows = 0;                   // 0 without a win
  int fewestWonRows = 0;                       // 0 without a win
  std::array<int, rounds::kRows> winsInRow{};  // [0] the wins in row 1
};

struct Statistics {
  LevelStatistics easy;
  LevelStatistics hard;
  const LevelStatistics& Of(analysis::Level level) const {
    return level == analysis::Level::Easy ? easy : hard;
  }
  LevelStatistics& Of(analysis::Level level) {
    return level == analysis::Level::Easy ? easy : hard;
  }
};

Statistics CountRounds(std::span<const analysis::FinishedRound> rounds);

// A head line, then one line a level, beginning LEICHT or SCHWER: rounds finished, won, lost,
// revealed, the average rows of the wins (two decimals), the fewest rows of a win, and the wins
// in each row 1…11. Cells apart by tabs.
std::string StatisticsTable(const Statistics& statistics);

// The dates whose code of the day `rounds` played, as often as they played it.
std::vector<analysis::Date> DailyDates(std::span<const analysis::FinishedRound> rounds);

// The days played in a row: consecutive dates of the player's own calendar, each with a finished
// round of its code of the day, the last of them `today` or the day before; 0 when that row has
// ended; nothing for a player who never played one.
std::optional<int> DaysInARow(std::span<const analysis::Date> played, const analysis::Date& today);

// --stats' line for them, after the table: "Tage in Folge (Code des Tages)\t3".
std::string DaysInARowLine(int days);

// The statistics of two sets of rounds together.
Statistics Sum(const Statistics& a, const Statistics& b);

}  // namespace history
