// A finished round for the tests, its rows scored against its code by the game's own rule.
#pragma once

#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "round/score.h"

namespace test_support {

inline analysis::FinishedRound ScoredRound(analysis::Level level, analysis::Ending ending,
                                           analysis::Code code,
                                           const std::vector<analysis::Code>& guesses,
                                           std::string when = "") {
  analysis::FinishedRound round{std::move(when), level, ending, code, {}};
  for (const analysis::Code& guess : guesses) {
    const rounds::Score score = rounds::ScoreGuess(code, guess);
    round.rows.push_back({guess, score});
  }
  return round;
}

}  // namespace test_support
