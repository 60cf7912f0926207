// The evaluation of a guess row: copy it into its row, count "Farbe" and "Pos", show them.
#pragma once

#include "round/secret_code.h"

namespace rounds {

enum class Outcome { Won, NextRow, Lost };

struct Score {
  int colour;    // positions of the secret whose colour occurs anywhere in the guess
  int position;  // exact hits
  friend constexpr bool operator==(Score, Score) = default;
};

// This game's own rule, not the common one-marker-per-peg scoring.
Score ScoreGuess(const Code& secret, const Code& guess);

// Evaluates row n (1…11) from the field keys into ColourCount and PositionCount.
Outcome EvaluateRow(int n);

}  // namespace rounds
