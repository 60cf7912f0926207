// Playing the easy level like a player: the counts as the screen shows them, and the next guess
// chosen from them until the code is found.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "tests/e2e/board_places.h"
#include "tests/e2e/game_session.h"

namespace e2e {

using Guess = std::array<int, 5>;  // game colours 1…5, field by field

int Hits(const Guess& a, const Guess& b);
// The easy level's codes: the five colours in every order.
std::vector<Guess> EasyCodes();
// The guess whose worst count leaves the fewest of `codes`; it finds every code within six rows.
Guess NextGuess(const std::vector<Guess>& codes);

std::string PegRowProblem(const XwdImage& screen, const Placement& at, int y,
                          const std::array<int, 5>& xs, const Guess& guess);
// The "Pos" count of a row as its score button shows it beside "Farbe 5".
std::optional<int> ShownPos(const XwdImage& screen, const Placement& at, int row);
// The guess as keys, on the main row of digits or on the keypad.
std::string KeysOf(const Guess& guess, bool keypad);

// How a test plays the easy level to the win, beyond what every such round checks.
struct EasyPlay {
  // Enters the guess of `row`; false when the input could not be sent.
  std::function<bool(int row, const Guess& guess)> enter;
  // What else the screen must show once `row`'s guess is scored `pos` ("Pos 5": the win); ""
  // when it does.
  std::function<std::string(const XwdImage& screen, int row, const Guess& guess, int pos)> scored =
      {};
  // What must follow a row that missed; "" when it does.
  std::function<std::string(int row, const Guess& guess, int pos)> missed = {};
};
struct EasyWin {
  std::string problem;  // "" when the code was found within six rows
  int row = 0;          // the row of the win
};
// From the board's first field to the win: each guess entered, its counts read from the screen
// (or the code below the entry row, the win), and the next guess chosen from the codes they
// leave, starting with `first`.
EasyWin PlayToTheCode(GameSession& game, const Placement& at, Guess first, const EasyPlay& play);

struct PlayedEasyRound {
  std::string problem;            // "" when the code was found
  analysis::FinishedRound round;  // its rows and code as the screen showed them, without a time
};
// A round of the easy level from the board's first field to the win, by keys on the main row or
// the keypad, starting with `first`; each next row begins once the entry row is empty again.
PlayedEasyRound PlayEasyRound(GameSession& game, const Placement& at, Guess first, bool keypad);

}  // namespace e2e
