// The analysis of a finished round row by row: the codes still possible before and after each
// row, whether the guess was one of them, and a best guess with its worst case.
#include "analysis/analysis.h"

#include <algorithm>
#include <array>
#include <utility>

namespace analysis {

namespace {
constexpr int kColours = 5;

std::vector<Code> MakeAllGuesses() {
  std::vector<Code> guesses;
  Code code;
  for (int n = 0; n < 3125; ++n) {
    for (int i = 4, rest = n; i >= 0; --i, rest /= kColours) {
      code[std::size_t(i)] = rest % kColours + 1;
    }
    guesses.push_back(code);
  }
  return guesses;
}

bool IsOrderOfAllColours(const Code& code) {
  std::array<bool, kColours + 1> seen{};
  for (int colour : code) {
    if (seen[std::size_t(colour)]) return false;
    seen[std::size_t(colour)] = true;
  }
  return true;
}

// Scores as one number: "Farbe" and "Pos" are each 0…5.
int Bucket(rounds::Score score) {
  return score.colour * 6 + score.position;
}

bool Fits(const Code& code, const Row& row) {
  return rounds::ScoreGuess(code, row.guess) == rounds::Score{row.farbe, row.pos};
}

// The most codes of `possible` that `guess` can leave; stops counting once that exceeds `limit`.
int WorstCase(const Code& guess, std::span<const Code> possible, int limit) {
  std::array<int, 36> counts{};
  int worst = 0;
  for (const Code& code : possible) {
    worst = std::max(worst, ++counts[std::size_t(Bucket(rounds::ScoreGuess(code, guess)))]);
    if (worst > limit) break;
  }
  return worst;
}

// A few guesses that often do well; the least of their worst cases bounds the best from above.
int WorstCaseBound(std::span<const Code> possible) {
  int bound = int(possible.size());
  const Code guesses[] = {{1, 1, 2, 2, 3}, {1, 1, 2, 3, 4}, {1, 2, 3, 4, 5}};
  for (const Code& guess : guesses) bound = std::min(bound, WorstCase(guess, possible, bound));
  if (!possible.empty()) {
    for (const Code& guess : {possible.front(), possible[possible.size() / 2]}) {
      bound = std::min(bound, WorstCase(guess, possible, bound));
    }
  }
  return bound;
}

// The search over `candidates`, in ascending order. The bound spares counting most guesses
// through: none worse than it can be the best.
BestGuess SearchBestGuess(std::span<const Code> possible, std::span<const Code> candidates) {
  BestGuess best{candidates.front(), WorstCaseBound(possible) + 1};
  bool bestIsPossible = false;
  for (const Code& guess : candidates) {
    const bool isPossible = std::binary_search(possible.begin(), possible.end(), guess);
    // A later guess must do better, or as well while being possible where the best is not.
    const int limit = isPossible && !bestIsPossible ? best.worst : best.worst - 1;
    const int worst = WorstCase(guess, possible, limit);
    if (worst <= limit) {
      best = {guess, worst};
      bestIsPossible = isPossible;
    }
  }
  return best;
}

// Before the first row every code of the level is possible, and that set, like the rule, goes
// over into itself when the colours are renamed or the positions reordered. So a guess's worst
// case, and whether it is possible, depend only on how often its colours repeat: of each of the
// seven ways the lowest guess stands for all, and these are in ascending order.
constexpr Code kOpeningShapes[] = {{1, 1, 1, 1, 1}, {1, 1, 1, 1, 2}, {1, 1, 1, 2, 2},
                                   {1, 1, 1, 2, 3}, {1, 1, 2, 2, 3}, {1, 1, 2, 3, 4},
                                   {1, 2, 3, 4, 5}};
}  // namespace

BestGuess FindBestGuess(std::span<const Code> possible) {
  return SearchBestGuess(possible, AllGuesses());
}

BestGuess OpeningBestGuess(Level level) {
  return SearchBestGuess(CodeSpace(level), kOpeningShapes);
}

FinishedRound FromPlayedRound(const rounds::PlayedRound& played, std::string when) {
  return {std::move(when), played.level, played.ending, played.code,
          std::vector<Row>(played.rows.begin(), played.rows.begin() + played.rowCount)};
}

const std::vector<Code>& AllGuesses() {
  static const std::vector<Code> guesses = MakeAllGuesses();
  return guesses;
}

const std::vector<Code>& CodeSpace(Level level) {
  static const std::vector<Code> easy = [] {
    std::vector<Code> codes;
    std::ranges::copy_if(AllGuesses(), std::back_inserter(codes), IsOrderOfAllColours);
    return codes;
  }();
  return level == Level::Easy ? easy : AllGuesses();
}

std::vector<RowAnalysis> AnalyseRound(Level level, std::span<const Row> rows) {
  std::vector<RowAnalysis> analysis;
  std::vector<Code> possible = CodeSpace(level);
  for (const Row& row : rows) {
    RowAnalysis& a = analysis.emplace_back();
    a.row = row;
    a.possibleBefore = int(possible.size());
    a.wasPossible = std::ranges::binary_search(possible, row.guess);
    a.best = analysis.size() == 1 ? OpeningBestGuess(level) : FindBestGuess(possible);
    std::erase_if(possible, [&](const Code& code) { return !Fits(code, row); });
    a.possibleAfter = int(possible.size());
  }
  return analysis;
}

std::string CodeText(const Code& code) {
  std::string text;
  for (int colour : code) text += char('0' + colour);
  return text;
}

}  // namespace analysis
