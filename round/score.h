// A code of five game colours and this game's rule for scoring a guess against it.
#pragma once

#include <array>

namespace rounds {

// Game colours 1 blue, 2 green, 3 yellow, 4 red, 5 magenta; 0 before the first round.
using Code = std::array<int, 5>;

struct Score {
  int colour;    // positions of the secret whose colour occurs anywhere in the guess
  int position;  // exact hits
  friend constexpr bool operator==(Score, Score) = default;
};

// This game's own rule, not the common one-marker-per-peg scoring.
Score ScoreGuess(const Code& secret, const Code& guess);

}  // namespace rounds
