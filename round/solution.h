// Showing the hidden code, and the reveal that ends a round (F10 or the eleventh miss).
#pragma once

namespace rounds {

// The secret's five pegs in the solution row.
void ShowSolution();
// "  DAS WÄRE ES GEWESEN !   " between blank lines, and the prompt line blanked.
void PrintSolutionMessage();
// Pause, dot the left panel, pause, and back to the menu.
[[noreturn]] void EndWithSolutionShown();
// The F10 trap's handler, also entered after a miss in the last row.
[[noreturn]] void SolutionEnding();

}  // namespace rounds
