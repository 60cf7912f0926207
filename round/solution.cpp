// Showing the hidden code, and the reveal that ends a round (F10 or the eleventh miss).
#include "round/solution.h"

#include "common/background.h"
#include "common/dot_field.h"
#include "common/endings.h"
#include "mouse/mouse.h"
#include "round/geometry.h"
#include "round/pieces.h"
#include "round/round_report.h"
#include "round/secret_code.h"
#include "services/drawing.h"
#include "services/screen.h"
#include "services/text.h"
#include "services/time.h"

namespace rounds {

using namespace services;

// Closes and reports the round before the first peg is drawn; SolutionEnding then adds the message
// and returns to the menu. If the round is already closed, the pegs are drawn again without a
// second report.
void ShowSolution() {
  NoteCodeShown();
  for (int field = 1; field <= kFields; ++field) {
    DrawPeg(SecretCode[std::size_t(field - 1)], LeftFieldX(field), kSolutionRowY);
  }
}

void PrintSolutionMessage() {
  // place: row 20, column 5, 26 cells (between two blank lines as long: pad it with blanks)
  const std::string_view message = ScreenBytes(Tr("  DAS WÄRE ES GEWESEN !   "));
  const std::string_view blanks = BlankCells(26);
  const std::string_view lines[] = {blanks, message, blanks};
  int row = 19;
  for (std::string_view line : lines) {
    LocateText(row++, 5);
    PrintText(line);
  }
  LocateText(kPromptRow, kPromptColumn);
  PrintText(blanks);
}

void EndWithSolutionShown() {
  Pause(3);
  // With no border given, the fill stops at kBackground itself.
  FloodFill(1, 1, common::kBackground);
  common::DotLeftPanel(2);
  Pause(2);
  common::EnterMainMenu();
}

void SolutionEnding() {
  mouse::RemoveMouseZones(mouse::MouseZoneCount());
  ShowSolution();
  PrintSolutionMessage();
  EndWithSolutionShown();
}

}  // namespace rounds
