// The game board: frames, logo, buttons, entry row, palette row and the first guess row.
#include "round/board.h"

#include <utility>

#include "common/background.h"
#include "common/logo.h"
#include "round/button_labels.h"
#include "round/geometry.h"
#include "round/guess_entry.h"
#include "round/pieces.h"
#include "round/secret_code.h"
#include "services/drawing.h"
#include "services/screen.h"
#include "services/sound.h"
#include "services/time.h"

namespace rounds {

using namespace services;

void BoardSetUp() {
  WorkingCode = SecretCode;
  SetColours(15, common::kBackground);
  RunDrawing(kLeftFrame);
  RunDrawing(kRightFrame);
  RunDrawing(common::TitleLogo());
  SetPieces();

  DrawPiece(ButtonPiece, kButtonX, kEscapeButtonY);
  DrawPiece(ButtonPiece, kButtonX, kSolutionButtonY);
  Pause(0.1);
  for (int field = 1; field <= kFields; ++field) {
    DrawPiece(SquarePiece, LeftFieldX(field), kEntryRowY);
    if (field < kFields) Pause(0.1);
  }
  // The palette row's colours: blue, green, red, magenta, yellow.
  constexpr int kPalette[] = {1, 2, 4, 5, 3};
  for (int field = 1; field <= kFields; ++field) {
    DrawPeg(kPalette[field - 1], LeftFieldX(field), kPaletteRowY);
  }
  for (int field = 1; field <= kFields; ++field) {
    DrawPiece(SquarePiece, GuessFieldX(field), GuessRowY(1));
  }

  PrintEscapeLabel(14);
  PrintSolutionLabel();

  // The entry row is drawn once more under a rising run of tones; it changes no pixel.
  constexpr std::pair<int, int> kToneRun[] = {{1, 300}, {2, 110}, {3, 120}, {4, 130}, {5, 140}};
  for (const auto& [field, frequency] : kToneRun) {
    PlayTone(frequency, 2);
    DrawPiece(SquarePiece, LeftFieldX(field), kEntryRowY);
    Pause(0.1);
  }
  StartGuessEntry();
}

}  // namespace rounds
