// Playing the easy level like a player: the counts as the screen shows them, and the next guess
// chosen from them until the code is found.
#include "tests/e2e/easy_round.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

namespace e2e {

int Hits(const Guess& a, const Guess& b) {
  int hits = 0;
  for (std::size_t i = 0; i < a.size(); ++i) hits += a[i] == b[i];
  return hits;
}

std::vector<Guess> EasyCodes() {
  std::vector<Guess> codes;
  Guess code = {1, 2, 3, 4, 5};
  do codes.push_back(code);
  while (std::next_permutation(code.begin(), code.end()));
  return codes;
}

// On the easy level "Farbe" is always 5 for such guesses, so "Pos" tells all. The next guess is
// the one whose worst count leaves the fewest codes, a possible code where that ties; it finds
// every code within six rows.
Guess NextGuess(const std::vector<Guess>& codes) {
  Guess best{};
  std::pair<std::size_t, bool> bestScore{SIZE_MAX, true};
  for (const Guess& guess : EasyCodes()) {
    std::array<std::size_t, 6> left{};
    for (const Guess& code : codes) ++left[std::size_t(Hits(guess, code))];
    const std::pair score{*std::max_element(left.begin(), left.end()),
                          std::find(codes.begin(), codes.end(), guess) == codes.end()};
    if (score < bestScore) std::tie(bestScore, best) = std::tie(score, guess);
  }
  return best;
}

std::string PegRowProblem(const XwdImage& screen, const Placement& at, int y,
                          const std::array<int, 5>& xs, const Guess& guess) {
  for (std::size_t i = 0; i < xs.size(); ++i)
    if (const std::string problem = PieceProblem(screen, at, xs[i], y, guess[i]); !problem.empty())
      return "field " + std::to_string(i + 1) + " at y " + std::to_string(y) + ": " + problem;
  return "";
}

// White on the board's colour 0.
std::optional<int> ShownPos(const XwdImage& screen, const Placement& at, int row) {
  if (!TextProblem(screen, at, CountsRow(row), 36, "Farbe 5", kWhite, kPaper).empty()) return {};
  for (int pos = 0; pos < 5; ++pos)
    if (TextProblem(screen, at, CountsRow(row), 45, "Pos " + std::to_string(pos), kWhite, kPaper)
            .empty())
      return pos;
  return {};
}

std::string KeysOf(const Guess& guess, bool keypad) {
  std::string keys;
  for (int colour : guess) keys += (keypad ? " KP_" : " ") + std::to_string(colour);
  return keys;
}

EasyWin PlayToTheCode(GameSession& game, const Placement& at, Guess first, const EasyPlay& play) {
  std::vector<Guess> codes = EasyCodes();
  Guess guess = first;
  for (int row = 1; row <= 6; ++row) {
    const std::string where = "row " + std::to_string(row) + ": ";
    if (!play.enter(row, guess)) return {where + "the guess could not be entered"};
    std::optional<int> pos;
    const std::string shown = game.Await(
        [&](const XwdImage& s) -> std::string {
          pos = PegRowProblem(s, at, kSolutionY, kLeftXs, guess).empty() ? 5 : ShownPos(s, at, row);
          if (!pos) return "no counts";
          return play.scored ? play.scored(s, row, guess, *pos) : "";
        },
        10s);
    if (!shown.empty()) return {where + shown};
    std::erase_if(codes, [&](const Guess& code) { return Hits(guess, code) != *pos; });
    if (*pos == 5) {
      // The code is the last guess, the one code left.
      if (codes != std::vector<Guess>{guess}) return {where + "the win left other codes"};
      return {"", row};
    }
    if (play.missed)
      if (const std::string problem = play.missed(row, guess, *pos); !problem.empty())
        return {where + problem};
    guess = NextGuess(codes);
  }
  return {"the code was not found in six rows"};
}

PlayedEasyRound PlayEasyRound(GameSession& game, const Placement& at, Guess first, bool keypad) {
  PlayedEasyRound played{"", {"", analysis::Level::Easy, analysis::Ending::Won, {}, {}}};
  analysis::FinishedRound& round = played.round;
  played.problem =
      PlayToTheCode(
          game, at, first,
          {.enter = [&](int, const Guess& guess) { return game.Keys(KeysOf(guess, keypad)); },
           .scored =
               [&](const XwdImage&, int, const Guess& guess, int pos) {
                 round.rows.push_back({guess, {5, pos}});
                 return std::string();
               },
           .missed =
               [&](int, const Guess&, int) {
                 return game.Await([&](const XwdImage& s) {
                   return PieceProblem(s, at, LeftX(1), kEntryY, kEmptyField);
                 });
               }})
          .problem;
  if (!round.rows.empty()) round.code = round.rows.back().guess;
  return played;
}

}  // namespace e2e
