// The end of a won round: the win tones, the solution row and the dotted guess rows.
#include "round/win_sequence.h"

#include "common/background.h"
#include "common/dot_field.h"
#include "common/endings.h"
#include "round/solution.h"
#include "services/drawing.h"
#include "services/sound.h"
#include "services/time.h"

namespace rounds {

void WinSequence() {
  services::PlayTone(2000, 5);
  services::PlayTone(1000, 5);
  ShowSolution();
  services::FloodFill(1, 1, common::kBackground);
  common::DotRightPanel(2);
  services::Pause(3);
  common::EnterMainMenu();
}

}  // namespace rounds
