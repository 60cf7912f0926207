// The round's program-wide variables, all in one place with their one reset: the codes, the
// row counter, the field keys, the two counts, the pieces and the round being played.
#pragma once

#include <array>
#include <optional>

#include "round/played_round.h"
#include "round/round_report.h"
#include "round/score.h"
#include "services/drawing.h"
#include "services/input.h"

namespace rounds {

// Kept when a round ends, so that a reveal from the menu shows the last round's code.
extern Code SecretCode;
// The board's copy, taken once per round before the board is drawn.
extern Code WorkingCode;

// Taken by the next code made.
extern std::optional<ChosenCode> NextChosenCode;

// The number (1…11) of the row being entered and evaluated.
extern int RowCounter;
// The keys of the five fields exactly as they were read.
extern std::array<services::KeyString, 5> FieldKeys;

// The counts of the last evaluation.
extern int ColourCount;
extern int PositionCount;

// The menu sets ButtonPiece, a board set-up sets them all, and they keep their strings from
// then on. Empty, a piece only moves the pen.
extern services::DrawingVariable ButtonPiece;
extern services::DrawingVariable PressedButtonPiece;
extern services::DrawingVariable SquarePiece;
extern services::DrawingVariable BluePeg;
extern services::DrawingVariable GreenPeg;
extern services::DrawingVariable YellowPeg;
extern services::DrawingVariable RedPeg;
extern services::DrawingVariable MagentaPeg;

// The round being played from its code's making until its code is shown, and who is told then.
extern bool RoundUnderWay;
extern PlayedRound RoundPlayed;
extern RoundReport FinishedRoundReport;

// Every variable above as at program start. A round overwrites only what it uses, so nothing
// else starts them afresh.
void ResetRoundState();

}  // namespace rounds
