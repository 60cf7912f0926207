// The short farewell over the board when a round is left with Escape.
#include "round/quit_from_round.h"

#include "common/background.h"
#include "common/dot_field.h"
#include "common/endings.h"
#include "services/drawing.h"
#include "services/screen.h"
#include "services/time.h"

namespace rounds {

using namespace services;

void QuitFromRound() {
  FloodFill(1, 1, common::kBackground);
  common::DotRightPanel(2);
  Pause(1);
  // The farewell returns to the text screen itself, and ExitProgram then does the same again:
  // the game's way out has both. The second time changes nothing, and the trap is left alone
  // from this mode selection on, so an F10 in the pause is the last one acted on.
  ClearScreen();
  SetColours(7, 0);
  SetScreenMode(kTextMode, 0, 0);
  common::ExitProgram();
}

}  // namespace rounds
