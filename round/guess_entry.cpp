// The entry of a guess: five fields, each a digit key or a click on a peg of the palette row.
#include "round/guess_entry.h"

#include <string>
#include <string_view>

#include "mouse/mouse.h"
#include "round/button_labels.h"
#include "round/evaluation.h"
#include "round/geometry.h"
#include "round/pieces.h"
#include "round/quit_from_round.h"
#include "round/solution.h"
#include "round/win_sequence.h"
#include "services/input.h"
#include "services/screen.h"
#include "services/text.h"
#include "services/time.h"

namespace rounds {

namespace {
using namespace services;

struct BoardZone {
  int top, left, rows, columns, character, scanCode;
};

// The mouse zones of the board, in cells of 8×8 pixels, each with the key its click delivers:
// over the Escape button, the five palette pegs (in the palette's order: blue, green, red,
// magenta, yellow) and the solution button. The Escape button's key carries scan code 7, not
// the Escape key's 1: the entry compares only its character.
constexpr BoardZone kZones[] = {{3, 5, 4, 16, 27, 7},      {52, 5, 4, 4, '1', 0},
                                {52, 10, 4, 4, '2', 0},    {52, 15, 4, 4, '4', 0},
                                {52, 20, 4, 4, '5', 0},    {52, 26, 4, 4, '3', 0},
                                {8, 5, 4, 16, 0, kF10Scan}};

const KeyString kEscape = "\x1b";
const KeyString kSolutionButton = FunctionKeyString(10);

void RegisterZones() {
  for (const BoardZone& z : kZones) {
    mouse::AddMouseZone(z.top, z.left, z.rows, z.columns, z.character, z.scanCode);
  }
}

void RemoveZones() {
  mouse::RemoveMouseZones(mouse::MouseZoneCount());
}

[[noreturn]] void EscapeSteps() {
  DrawPiece(PressedButtonPiece, kButtonX, kEscapeButtonY);
  PrintEscapeLabel(7);
  Pause(0.3);
  PrintEscapeLabel(14);
  DrawPiece(ButtonPiece, kButtonX, kEscapeButtonY);
  Pause(0.5);
  QuitFromRound();
}

// The board's own solution button: the button's feedback, then the message before the pegs.
[[noreturn]] void SolutionSteps() {
  RemoveZones();
  DrawPiece(PressedButtonPiece, kButtonX, kSolutionButtonY);
  Pause(0.3);
  DrawPiece(ButtonPiece, kButtonX, kSolutionButtonY);
  PrintSolutionLabel();
  PrintSolutionMessage();
  ShowSolution();
  EndWithSolutionShown();
}

// Whether a key names a colour, 1…5; any other key leaves its field empty.
bool IsColourKey(std::string_view key) {
  return key.size() == 1 && key[0] >= '1' && key[0] <= '5';
}

void EnterRow() {
  RegisterZones();
  ++RowCounter;
  for (int field = 1; field <= kFields; ++field) {
    // place: row 25, column 5, 22 cells (the field's number and " ?" follow; 25 cells cleared)
    const std::string_view question = ScreenBytes(Tr("Welche Farbe für Feld "));
    const char number = char('0' + field);
    LocateText(kPromptRow, kPromptColumn);
    SetColours(15);
    PrintJoined({question, {&number, 1}, " ?"});
    while (!mouse::PollMouseZones(mouse::MouseZoneCount())) {
    }
    const KeyString& key = FieldKeys[std::size_t(field - 1)] = ReadKey();
    if (field == 1 && key == kEscape) EscapeSteps();
    if (field == 1 && key == kSolutionButton) SolutionSteps();
    if (IsColourKey(key)) DrawPeg(int(NumberValue(key)), LeftFieldX(field), kEntryRowY);
    RemoveZones();
    if (field < kFields) RegisterZones();
  }
}
}  // namespace

void StartGuessEntry() {
  RowCounter = 0;
  mouse::ShowMousePointer();
  mouse::SetMouseWindow(2, 3, 58, 30);
  for (;;) {
    EnterRow();
    switch (EvaluateRow(RowCounter)) {
      case RowOutcome::NextRow:
        break;
      case RowOutcome::Won:
        WinSequence();
      case RowOutcome::Lost:
        SolutionEnding();
    }
  }
}

}  // namespace rounds
