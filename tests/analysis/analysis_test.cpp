// The row-by-row analysis against an independent count: a plain loop over every code number,
// scored by the rule stated the other way round.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "analysis/analysis.h"

namespace {

using analysis::Code;
using analysis::Level;
using analysis::ScoredRow;

// Rebuilds by brute force what AnalyseRound reports and compares the two row by row. A round's
// guesses are scored against its code, the scored rows sieve the 3125 code numbers down to those
// still possible, and every guess is then judged by the largest group of possible codes that share
// one score. Numbers rise in the same order as the codes' digits and the lists of possible numbers
// stay sorted; the binary searches and the choice of the lowest best guess depend on both.
Code CodeNumber(int n) {
  Code code;
  // Base 5, filled from the last place: 194 is 01234 in base 5 and gives 12345. n must lie in 0 to
  // 3124.
  for (int i = 4; i >= 0; --i, n /= 5) code[std::size_t(i)] = n % 5 + 1;
  return code;
}

// Reads five characters unchecked, so the text must have at least five, each from 1 to 5.
Code Digits(const std::string& text) {
  Code code;
  for (std::size_t i = 0; i < 5; ++i) code[i] = text[i] - '0';
  return code;
}

// Every colour of the guess brings all its secret positions.
std::pair<int, int> IndependentScore(const Code& secret, const Code& guess) {
  std::array<int, 6> inSecret{};
  // A flag and not a count, so a colour repeated in the guess counts once. Secret 33512 against
  // guess 11223: colours 1, 2 and 3 occur 1, 1 and 2 times in the secret, so farbe is 4; no place
  // agrees, so pos is 0.
  std::array<bool, 6> inGuess{};
  int farbe = 0, pos = 0;
  for (std::size_t i = 0; i < 5; ++i) {
    ++inSecret[std::size_t(secret[i])];
    inGuess[std::size_t(guess[i])] = true;
    pos += secret[i] == guess[i];
  }
  for (int colour = 1; colour <= 5; ++colour) {
    if (inGuess[std::size_t(colour)]) farbe += inSecret[std::size_t(colour)];
  }
  return {farbe, pos};
}

// An easy code has each of the five colours once, so it sorts to 12345; 11223 does not.
bool OnLevel(Level level, const Code& code) {
  if (level == Level::Hard) return true;
  Code sorted = code;
  std::sort(sorted.begin(), sorted.end());
  return sorted == Code{1, 2, 3, 4, 5};
}

// The code numbers of `level` that fit the first `count` rows.
std::vector<int> PossibleNumbers(Level level, const std::vector<ScoredRow>& rows,
                                 std::size_t count) {
  std::vector<int> numbers;
  // With a count of 0 no row sieves and the whole level stays, 120 or 3125 numbers.
  for (int n = 0; n < 3125; ++n) {
    const Code code = CodeNumber(n);
    if (!OnLevel(level, code)) continue;
    bool fits = true;
    for (std::size_t r = 0; r < count; ++r) {
      fits = fits && IndependentScore(code, rows[r].guess) ==
                         std::pair{rows[r].score.colour, rows[r].score.position};
    }
    // n only rises, so the list comes out sorted, as the callers' binary searches need.
    if (fits) numbers.push_back(n);
  }
  return numbers;
}

// The worst case of every guess number over `possible`, each by its own count.
std::vector<int> WorstCases(const std::vector<int>& possible) {
  std::vector<int> worst(3125);
  for (int g = 0; g < 3125; ++g) {
    // One slot per score, up to 5 * 6 + 5 = 35, starting at zero again for each guess.
    std::array<int, 36> counts{};
    for (int n : possible) {
      const auto [farbe, pos] = IndependentScore(CodeNumber(n), CodeNumber(g));
      // Raising the maximum with each count leaves the size of the largest group; with nothing
      // possible it stays 0.
      worst[std::size_t(g)] =
          std::max(worst[std::size_t(g)], ++counts[std::size_t(farbe * 6 + pos)]);
    }
  }
  return worst;
}

struct Round {
  const char* name;
  Level level;
  std::string code;
  std::vector<std::string> guesses;
};

// The scores come from the independent rule too, so a scoring error in the analysis cannot hide in
// its own input.
std::vector<ScoredRow> RowsOf(const Round& round) {
  std::vector<ScoredRow> rows;
  for (const std::string& guess : round.guesses) {
    const auto [farbe, pos] = IndependentScore(Digits(round.code), Digits(guess));
    rows.push_back({Digits(guess), {farbe, pos}});
  }
  return rows;
}

// Guesses need not be codes of the level, as 11223 on easy shows, and may repeat: the second 11111
// of the hard loss rules out nothing new.
const Round kRounds[] = {
    {"easy win in row 1", Level::Easy, "31524", {"31524"}},
    {"easy win in row 4", Level::Easy, "24153", {"12345", "21354", "24135", "24153"}},
    {"easy guesses with repeats", Level::Easy, "52413", {"11223", "54321", "33333", "52413"}},
    {"easy loss in row 11",
     Level::Easy,
     "43215",
     {"12345", "12354", "12435", "12453", "12534", "12543", "13245", "13254", "13425", "13452",
      "13524"}},
    {"easy reveal after two rows", Level::Easy, "15243", {"12345", "54321"}},
    {"hard win in row 1", Level::Hard, "11111", {"11111"}},
    {"hard win in row 5", Level::Hard, "33512", {"11223", "34455", "35123", "33152", "33512"}},
    {"hard loss in row 11",
     Level::Hard,
     "24422",
     {"11111", "11111", "22222", "12345", "54321", "22444", "24242", "42424", "22442", "24224",
      "44222"}},
    {"hard reveal after three rows", Level::Hard, "55155", {"12345", "55555", "15515"}},
};

TEST(AnalyseRound, AgreesWithAnIndependentCountOnEveryRow) {
  for (const Round& round : kRounds) {
    SCOPED_TRACE(round.name);
    const std::vector<ScoredRow> rows = RowsOf(round);
    const auto result = analysis::AnalyseRound(round.level, rows);
    // Stops here on a wrong length, since the loop indexes the result by row.
    ASSERT_EQ(result.size(), rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
      SCOPED_TRACE("row " + std::to_string(r + 1));
      // The first r rows are what was known before this guess; its own score counts only from r +
      // 1 on.
      const std::vector<int> before = PossibleNumbers(round.level, rows, r);
      const std::vector<int> after = PossibleNumbers(round.level, rows, r + 1);
      EXPECT_EQ(result[r].row, rows[r]);
      EXPECT_EQ(result[r].possibleBefore, int(before.size()));
      EXPECT_EQ(result[r].possibleAfter, int(after.size()));
      // The position in AllGuesses serves as a code number, which holds only while that list has
      // CodeNumber's order.
      const int guessNumber = int(
          std::find(analysis::AllGuesses().begin(), analysis::AllGuesses().end(), rows[r].guess) -
          analysis::AllGuesses().begin());
      EXPECT_EQ(result[r].wasPossible, std::ranges::binary_search(before, guessNumber));
      // The true code is always among those still possible.
      EXPECT_GE(result[r].possibleAfter, 1);
    }
  }
}

// Every guess's worst case counted on every row: the best guess must have the least, be a
// possible code if any such guess does, and be the lowest of those.
TEST(AnalyseRound, BestGuessIsTheFirstOfTheBestOverEveryGuess) {
  for (const Round& round : kRounds) {
    SCOPED_TRACE(round.name);
    const std::vector<ScoredRow> rows = RowsOf(round);
    const auto result = analysis::AnalyseRound(round.level, rows);
    ASSERT_EQ(result.size(), rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const std::vector<int> before = PossibleNumbers(round.level, rows, r);
      SCOPED_TRACE("row " + std::to_string(r + 1));
      const std::vector<int> worst = WorstCases(before);
      int expected = 0;
      // Pairs compare the worst case first; on a tie false sorts before true, so a guess that is
      // still possible wins.
      auto rank = [&](int g) {
        return std::pair{worst[std::size_t(g)], !std::ranges::binary_search(before, g)};
      };
      for (int g = 1; g < 3125; ++g) {
        // Strictly less, so the lowest number keeps its place among equals. On the first easy row
        // 11111 leaves all 120 codes in one group, while 12345 splits them by places kept into 44,
        // 45, 20, 10 and 1, a worst case of 45.
        if (rank(g) < rank(expected)) expected = g;
      }
      EXPECT_EQ(analysis::CodeText(result[r].best.guess), analysis::CodeText(CodeNumber(expected)));
      EXPECT_EQ(result[r].best.worst, worst[std::size_t(expected)]);
    }
  }
}

TEST(AnalyseRound, ARoundWithoutRowsHasNoAnalysis) {
  EXPECT_TRUE(analysis::AnalyseRound(Level::Hard, {}).empty());
  EXPECT_TRUE(analysis::AnalyseRound(Level::Easy, {}).empty());
}

TEST(CodeSpace, HoldsTheOrdersOnEasyAndEveryCodeOnHard) {
  // Five colours in any order make 5! = 120 codes, and five free places make 5^5 = 3125.
  EXPECT_EQ(analysis::CodeSpace(Level::Easy).size(), 120u);
  EXPECT_EQ(analysis::CodeSpace(Level::Hard).size(), 3125u);
  EXPECT_TRUE(std::ranges::is_sorted(analysis::CodeSpace(Level::Easy)));
  EXPECT_EQ(analysis::CodeText(analysis::CodeSpace(Level::Easy).front()), "12345");
  EXPECT_EQ(analysis::CodeText(analysis::CodeSpace(Level::Easy).back()), "54321");
}

}  // namespace
