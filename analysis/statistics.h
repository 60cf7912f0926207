// The statistics of finished rounds, one set per level.
#pragma once

#include <array>
#include <span>
#include <string>

#include "analysis/analysis.h"

namespace analysis {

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
  const LevelStatistics& Of(Level level) const { return level == Level::Easy ? easy : hard; }
};

Statistics CountRounds(std::span<const FinishedRound> rounds);

// A head line, then one line a level, beginning LEICHT or SCHWER: rounds finished, won, lost,
// revealed, the average rows of the wins (two decimals), the fewest rows of a win, and the wins
// in each row 1…11. Cells apart by tabs.
std::string StatisticsTable(const Statistics& statistics);

}  // namespace analysis
