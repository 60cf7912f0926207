// This game's scoring rule: "Farbe" counts secret positions whose colour is anywhere in the
// guess, "Pos" the exact hits.
#include <gtest/gtest.h>

#include <array>

#include "round/evaluation.h"

namespace {

using rounds::Code;
using rounds::Score;
using rounds::ScoreGuess;

TEST(ScoreGuess, WorkedExamplesAndTheRulesProperties) {
  struct Case {
    Code secret, guess;
    Score score;
  } cases[] = {
      {{1, 1, 2, 2, 3}, {1, 4, 4, 4, 4}, {2, 1}},
      {{1, 2, 3, 4, 5}, {1, 1, 1, 1, 1}, {1, 1}},  // repeated guess colours do not raise C
      {{1, 1, 1, 1, 1}, {1, 2, 3, 4, 5}, {5, 1}},  // repeated secret colours each count
      {{2, 3, 1, 5, 4}, {1, 2, 3, 4, 5}, {5, 0}},  // easy level: C is the colours used
      {{3, 3, 5, 1, 2}, {3, 5, 3, 2, 2}, {4, 2}},
      {{4, 2, 5, 1, 3}, {4, 2, 5, 1, 3}, {5, 5}},
      {{1, 2, 3, 4, 1}, {1, 2, 3, 4, 2}, {5, 4}},
      {{2, 3, 1, 5, 4}, {2, 3, 1, 4, 4}, {4, 4}},
      {{1, 2, 3, 4, 5}, {0, 7, 0, 6, 9}, {0, 0}},  // values outside 1…5 match nothing
  };
  for (const Case& c : cases) {
    const Score s = ScoreGuess(c.secret, c.guess);
    EXPECT_EQ(s.colour, c.score.colour);
    EXPECT_EQ(s.position, c.score.position);
  }
}

Code CodeNumber(int n) {
  Code code;
  for (int i = 4; i >= 0; --i, n /= 5) code[std::size_t(i)] = n % 5 + 1;
  return code;
}

// The rule said the other way round: every colour of the guess brings all its secret positions.
Score IndependentScore(const Code& secret, const Code& guess) {
  std::array<int, 6> inSecret{};
  std::array<bool, 6> inGuess{};
  Score score{0, 0};
  for (std::size_t i = 0; i < 5; ++i) {
    ++inSecret[std::size_t(secret[i])];
    inGuess[std::size_t(guess[i])] = true;
    score.position += secret[i] == guess[i];
  }
  for (int colour = 1; colour <= 5; ++colour) {
    if (inGuess[std::size_t(colour)]) score.colour += inSecret[std::size_t(colour)];
  }
  return score;
}

TEST(ScoreGuess, AgreesWithAnIndependentFormulationOnEveryPair) {
  std::array<Code, 3125> codes;
  for (int n = 0; n < 3125; ++n) codes[std::size_t(n)] = CodeNumber(n);
  for (const Code& secret : codes) {
    for (const Code& guess : codes) {
      const Score s = ScoreGuess(secret, guess);
      ASSERT_EQ(s, IndependentScore(secret, guess));
      ASSERT_GE(s.colour, s.position);
    }
  }
}

}  // namespace
