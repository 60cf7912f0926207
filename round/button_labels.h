// The labels of the board's two buttons, which the board prints and the buttons' feedback again.
#pragma once

namespace rounds {

// "<ESC> ENDE" in `colour` at text row 3, column 7.
void PrintEscapeLabel(int colour);
// "<F10> LÖSUNG" in white at text row 5, column 7.
void PrintSolutionLabel();

}  // namespace rounds
