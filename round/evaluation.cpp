// The evaluation of a guess row: copy it into its row, count "Farbe" and "Pos", show them.
#include "round/evaluation.h"

#include "round/geometry.h"
#include "round/guess_entry.h"
#include "round/pieces.h"
#include "round/round_report.h"
#include "services/input.h"
#include "services/screen.h"
#include "services/sound.h"
#include "services/text.h"
#include "services/time.h"

namespace rounds {

namespace {
using namespace services;

void OpenRow(int row) {
  for (int field = 1; field <= kFields; ++field) {
    DrawPiece(SquarePiece, GuessFieldX(field), GuessRowY(row));
    if (field < kFields) Pause(0.2);
  }
}

void PrintCount(int row, int column, Text label, int count) {
  LocateText(row, column);
  PrintJoined({ScreenBytes(label), NumberText(count)});
  EndLine();
}

void ShowScore(int row) {
  DrawPiece(ButtonPiece, kScoreButtonX, GuessRowY(row));
  // place: on a row's score button, column 36, 7 cells (the count's two follow)
  PrintCount(ScoreTextRow(row), 36, Tr("Farbe"), ColourCount);
  // place: on a row's score button, column 45, 4 cells (the count's two follow)
  PrintCount(ScoreTextRow(row), 45, Tr("Pos"), PositionCount);
  Pause(1);
}

// Blank cells over the entry row, then its empty squares.
void ClearEntryRow() {
  for (int textRow : {19, 20, 21}) {
    LocateText(textRow, 4);
    PrintText(BlankCells(25));
  }
  for (int field = 1; field <= kFields; ++field) {
    DrawPiece(SquarePiece, LeftFieldX(field), kEntryRowY);
  }
}
}  // namespace

RowOutcome EvaluateRow(int n) {
  if (n < kRows) OpenRow(n + 1);
  Code guess;
  for (std::size_t k = 0; k < guess.size(); ++k) guess[k] = int(NumberValue(FieldKeys[k]));
  for (int field = 1; field <= kFields; ++field) {
    DrawPeg(guess[std::size_t(field - 1)], GuessFieldX(field), GuessRowY(n));
    if (field < kFields) Pause(0.4);
  }
  // Colours are counted against the secret, positions against the board's copy of it; the two
  // hold the same code throughout a round.
  ColourCount = ScoreGuess(SecretCode, guess).colour;
  const int hits = ScoreGuess(WorkingCode, guess).position;
  NoteScoredRow(guess, {ColourCount, hits});
  PositionCount = 0;
  while (PositionCount < hits) {
    PlayTone(200, 2);
    ++PositionCount;
  }
  if (PositionCount == kFields) return RowOutcome::Won;
  if (n == kRows) {
    Pause(1);
    return RowOutcome::Lost;
  }
  ShowScore(n);
  ClearEntryRow();
  return RowOutcome::NextRow;
}

}  // namespace rounds
