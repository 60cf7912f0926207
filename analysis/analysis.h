// The analysis of a finished round row by row: the codes still possible before and after each
// row, whether the guess was one of them, and a best guess with its worst case.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/calendar.h"
#include "round/played_round.h"
#include "round/score.h"

namespace analysis {

using Code = rounds::Code;            // five colours 1…5
using Level = rounds::Level;          // LEICHT (Easy) or SCHWER (Hard)
using Ending = rounds::Ending;        // gewonnen, verloren, aufgedeckt
using ScoredRow = rounds::ScoredRow;  // a guess with its "Farbe" and "Pos"

struct FinishedRound {
  std::string when;  // local date and time of its end, as the history writes it; may be empty
  Level level;
  Ending ending;
  Code code;
  std::vector<ScoredRow> rows;
  // A code made from a code number carries it; a drawn code's number follows from the code.
  std::optional<int> number{};
  std::optional<Date> daily{};  // the date whose code of the day it was
};

// The round as the game reported it, stamped with `when`; a round of the chosen code was made
// from `number`, the code of the day on `daily` if given.
FinishedRound FromPlayedRound(const rounds::PlayedRound& played, std::string when,
                              std::optional<int> number = {}, std::optional<Date> daily = {});

struct BestGuess {
  Code guess;
  int worst;  // the most codes it can leave, over the scores it can get
};

struct RowAnalysis {
  ScoredRow row;
  int possibleBefore;  // codes consistent with every row before this one
  int possibleAfter;   // … and with this one
  bool wasPossible;    // the guess was one of the codes possible before it
  // Of all 3,125 guesses (on both levels), one whose worst case over the codes possible before
  // this row is the smallest; among those a possible code, then the lowest.
  BestGuess best;
};

// The codes a level can hide: LEICHT the 120 orders of the five colours, SCHWER all 3,125.
// In ascending order, the order of the five-digit numbers.
const std::vector<Code>& CodeSpace(Level level);

// Every guess of five colours 1…5, in ascending order.
const std::vector<Code>& AllGuesses();

std::vector<RowAnalysis> AnalyseRound(Level level, std::span<const ScoredRow> rows);

// A code as its five digits, "31524".
std::string CodeText(const Code& code);

}  // namespace analysis
