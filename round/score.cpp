// A code of five game colours and this game's rule for scoring a guess against it.
#include "round/score.h"

#include <algorithm>

namespace rounds {

namespace {
// Each secret position counts once if its colour is anywhere in the guess.
int ColourHits(const Code& secret, const Code& guess) {
  return int(std::count_if(secret.begin(), secret.end(), [&](int colour) {
    return std::find(guess.begin(), guess.end(), colour) != guess.end();
  }));
}

int PositionHits(const Code& secret, const Code& guess) {
  int hits = 0;
  for (std::size_t i = 0; i < secret.size(); ++i) hits += secret[i] == guess[i];
  return hits;
}
}  // namespace

Score ScoreGuess(const Code& secret, const Code& guess) {
  return {ColourHits(secret, guess), PositionHits(secret, guess)};
}

}  // namespace rounds
