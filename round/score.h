// A code of five game colours and this game's rule for scoring a guess against it.
#pragma once

#include <array>
#include <cstddef>

namespace rounds {

// Game colours 1 blue, 2 green, 3 yellow, 4 red, 5 magenta; 0 before the first round.
using Code = std::array<int, 5>;

struct Score {
  int colour;    // positions of the secret whose colour occurs anywhere in the guess
  int position;  // exact hits
  friend constexpr bool operator==(Score, Score) = default;
};

// This game's own rule, not the common one-marker-per-peg scoring: each secret position counts
// for "Farbe" once if its colour is anywhere in the guess. Inline, as the analysis of a round
// scores millions of pairs.
constexpr Score ScoreGuess(const Code& secret, const Code& guess) {
  Score score{0, 0};
  for (std::size_t i = 0; i < secret.size(); ++i) {
    bool inGuess = false;
    for (int colour : guess) inGuess = inGuess || colour == secret[i];
    score.colour += inGuess;
    score.position += secret[i] == guess[i];
  }
  return score;
}

}  // namespace rounds
