// The labels of the board's two buttons, which the board prints and the buttons' feedback again.
#include "round/button_labels.h"

#include "services/cp437_text.h"
#include "services/screen.h"

namespace rounds {

using namespace services;

void PrintEscapeLabel(int colour) {
  LocateText(3, 7);
  SetColours(colour);
  PrintText("<ESC> ENDE");
}

void PrintSolutionLabel() {
  LocateText(5, 7);
  SetColours(15);
  PrintText(Cp437("<F10> LÖSUNG"));
}

}  // namespace rounds
