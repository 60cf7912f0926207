// The statistics of finished rounds, one set per level.
#pragma once

#include <array>
#include <span>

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

// The statistics of two sets of rounds together.
Statistics Sum(const Statistics& a, const Statistics& b);

}  // namespace analysis
