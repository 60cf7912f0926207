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
  std::vector<Code> guesses(3125);
  for (std::size_t n = 0; n < guesses.size(); ++n) {
    // n's digits in base 5, the last at the right.
    std::size_t rest = n;
    for (std::size_t i = 5; i-- > 0; rest /= kColours) guesses[n][i] = int(rest % kColours) + 1;
  }
  return guesses;
}

// The 120 orders of `first`'s five values, ascending from `first`.
std::vector<Code> OrdersOf(Code first) {
  std::vector<Code> orders(120);
  for (Code& order : orders) {
    order = first;
    std::next_permutation(first.begin(), first.end());
  }
  return orders;
}

// Scores as one number: "Farbe" and "Pos" are each 0…5.
int Bucket(rounds::Score score) {
  return score.colour * 6 + score.position;
}

bool Fits(const Code& code, const ScoredRow& row) {
  return rounds::ScoreGuess(code, row.guess) == row.score;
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

// The search over `candidates`, in ascending order.
BestGuess SearchBestGuess(std::span<const Code> possible, std::span<const Code> candidates) {
  BestGuess best{candidates.front(), int(possible.size()) + 1};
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

// A renaming of the five colours with a reordering of the positions. Codes and the rule go
// over into themselves under it: a code and a guess keep their score when both are changed so.
struct Symmetry {
  std::array<int, 5> colours;    // colour c becomes colours[c - 1]; other values stay
  std::array<int, 5> positions;  // position i goes to positions[i]
};

Code Apply(const Symmetry& symmetry, const Code& code) {
  Code image;
  for (std::size_t i = 0; i < 5; ++i) {
    const int colour = code[i];
    image[std::size_t(symmetry.positions[i])] =
        colour >= 1 && colour <= kColours ? symmetry.colours[std::size_t(colour - 1)] : colour;
  }
  return image;
}

std::vector<Symmetry> AllSymmetries() {
  const std::vector<Code> colours = OrdersOf({1, 2, 3, 4, 5});
  const std::vector<Code> positions = OrdersOf({0, 1, 2, 3, 4});
  // Each renaming of the colours with each reordering of the positions.
  std::vector<Symmetry> symmetries(colours.size() * positions.size());
  for (std::size_t i = 0; i < symmetries.size(); ++i)
    symmetries[i] = {colours[i / positions.size()], positions[i % positions.size()]};
  return symmetries;
}

// The place of a guess of colours 1…5 in AllGuesses.
std::size_t GuessNumber(const Code& guess) {
  std::size_t n = 0;
  for (int colour : guess) n = n * kColours + std::size_t(colour - 1);
  return n;
}

// Guesses that a symmetry keeping every row's guess takes into each other leave alike: the
// codes still possible go over into themselves. The lowest of each such set stands for all,
// in ascending order.
std::vector<Code> LowestOfEachKind(std::span<const Symmetry> symmetries) {
  std::vector<char> seen(AllGuesses().size());
  std::vector<Code> lowest;
  for (const Code& guess : AllGuesses()) {
    if (seen[GuessNumber(guess)]) continue;
    lowest.push_back(guess);
    for (const Symmetry& s : symmetries) seen[GuessNumber(Apply(s, guess))] = true;
  }
  return lowest;
}
}  // namespace

FinishedRound FromPlayedRound(const rounds::PlayedRound& played, std::string when,
                              std::optional<int> number, std::optional<Date> daily) {
  FinishedRound round{
      std::move(when), played.level, played.ending, played.code,
      std::vector<ScoredRow>(played.rows.begin(), played.rows.begin() + played.rowCount)};
  if (played.chosen && number) {
    round.number = number;
    round.daily = daily;
  }
  return round;
}

const std::vector<Code>& AllGuesses() {
  static const std::vector<Code> guesses = MakeAllGuesses();
  return guesses;
}

const std::vector<Code>& CodeSpace(Level level) {
  static const std::vector<Code> easy = OrdersOf({1, 2, 3, 4, 5});
  return level == Level::Easy ? easy : AllGuesses();
}

std::vector<RowAnalysis> AnalyseRound(Level level, std::span<const ScoredRow> rows) {
  std::vector<RowAnalysis> analysis(rows.size());
  std::vector<Code> possible = CodeSpace(level);
  std::vector<Symmetry> symmetries = AllSymmetries();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const ScoredRow& row = rows[i];
    RowAnalysis& a = analysis[i];
    a.row = row;
    a.possibleBefore = int(possible.size());
    a.wasPossible = std::binary_search(possible.begin(), possible.end(), row.guess);
    a.best = SearchBestGuess(possible, LowestOfEachKind(symmetries));
    std::erase_if(possible, [&](const Code& code) { return !Fits(code, row); });
    std::erase_if(symmetries, [&](const Symmetry& s) { return Apply(s, row.guess) != row.guess; });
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
