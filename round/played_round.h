// What a round leaves behind once its code is shown: level, ending, code and the scored rows.
#pragma once

#include <array>

#include "round/geometry.h"
#include "round/score.h"

namespace rounds {

enum class Level { Easy, Hard };
enum class Ending { Won, Lost, Revealed };

struct ScoredRow {
  Code guess;
  Score score;  // "Farbe" and "Pos"
  friend constexpr bool operator==(const ScoredRow&, const ScoredRow&) = default;
};

// A code chosen from outside for a round instead of drawn, one for each level, as the
// level is picked only later.
struct ChosenCode {
  Code easy;
  Code hard;
  friend constexpr bool operator==(const ChosenCode&, const ChosenCode&) = default;
};
struct PlayedRound {
  Level level;
  Ending ending;
  Code code;
  int rowCount;
  std::array<ScoredRow, kRows> rows;
  bool chosen = false;  // the code was the ChosenCode's, not drawn
};

}  // namespace rounds
