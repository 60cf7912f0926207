// The labels of the board's two buttons, which the board prints and the buttons' feedback again.
#include "round/button_labels.h"

#include "services/screen.h"
#include "services/text.h"

namespace rounds {

using namespace services;

void PrintEscapeLabel(int colour) {
  LocateText(3, 7);
  SetColours(colour);
  // place: row 3, column 7, 13 cells (inside its button)
  PrintText(Tr("<ESC> ENDE"));
}

void PrintSolutionLabel() {
  LocateText(5, 7);
  SetColours(15);
  // place: row 5, column 7, 13 cells (inside its button)
  PrintText(Tr("<F10> LÖSUNG"));
}

}  // namespace rounds
