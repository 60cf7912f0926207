// How a program learns of each finished round, without any change to the game itself.
#include "round/round_report.h"

#include <utility>

#include "round/round_state.h"

namespace rounds {

void ReportFinishedRounds(RoundReport report) {
  FinishedRoundReport = std::move(report);
}

void NoteCodeMade(Level level, bool chosen) {
  RoundUnderWay = true;
  RoundPlayed = {.level = level,
                 .ending = Ending::Revealed,
                 .code = SecretCode,
                 .rowCount = 0,
                 .rows = {},
                 .chosen = chosen};
}

void NoteScoredRow(const Code& guess, Score score) {
  if (!RoundUnderWay || RoundPlayed.rowCount == kRows) return;
  RoundPlayed.rows[std::size_t(RoundPlayed.rowCount++)] = {guess, score};
}

void NoteCodeShown() {
  if (!RoundUnderWay) return;
  RoundUnderWay = false;
  const int rows = RoundPlayed.rowCount;
  // Five exact hits win even when F10 cuts the win's tones short; eleven rows without them
  // lose even when F10 comes in the last row's pause.
  if (rows > 0 && RoundPlayed.rows[std::size_t(rows - 1)].score.position == kFields) {
    RoundPlayed.ending = Ending::Won;
  } else if (rows == kRows) {
    RoundPlayed.ending = Ending::Lost;
  }
  if (FinishedRoundReport) FinishedRoundReport(RoundPlayed);
}

}  // namespace rounds
