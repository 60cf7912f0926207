// The end of a won round: the win tones, the solution row and the dotted guess rows.
#include "round/outcome.h"

#include "round/solution.h"
#include "services/drawing.h"
#include "services/sound.h"
#include "services/time.h"
#include "shell/dot_field.h"
#include "shell/program.h"

namespace rounds {

void WinSequence() {
  services::PlayTone(2000, 5);
  services::PlayTone(1000, 5);
  ShowSolution();
  services::FloodFill(1, 1, 144);
  shell::DotField(418, 621, 11, 470, 2);
  services::Pause(3);
  shell::EnterMainMenu();
}

}  // namespace rounds
