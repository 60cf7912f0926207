// The evaluation of a guess row: copy it into its row, count "Farbe" and "Pos", show them.
#pragma once

#include "round/score.h"
#include "round/secret_code.h"

namespace rounds {

enum class RowOutcome { Won, NextRow, Lost };

// Evaluates row n (1…11) from the field keys into ColourCount and PositionCount.
RowOutcome EvaluateRow(int n);

}  // namespace rounds
