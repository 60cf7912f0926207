// How a program learns of each finished round, without any change to the game itself.
#pragma once

#include <functional>

#include "round/played_round.h"

namespace rounds {

// Called once per finished round, at the moment its code is shown: after a win, after a miss
// in the last row, or by F10 or the solution button. A round left by Escape or by the
// program's end before its code is shown never finishes; nor does one revealed before its
// code is made, as the code then shown is the last round's.
using RoundReport = std::function<void(const PlayedRound&)>;

// For the run about to start; empty: nothing is reported.
void ReportFinishedRounds(RoundReport report);

// The round layer's notes, at the moments named.
void NoteCodeMade(Level level, bool chosen);         // the new round's code is complete
void NoteScoredRow(const Code& guess, Score score);  // a row is scored
void NoteCodeShown();                                // the solution row shows the code

}  // namespace rounds
