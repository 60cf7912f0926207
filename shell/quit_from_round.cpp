// The short farewell over the board when a round is left with Escape.
#include "shell/quit_from_round.h"

#include "services/drawing.h"
#include "services/screen.h"
#include "services/time.h"
#include "shell/dot_field.h"
#include "shell/start_up.h"

namespace shell {

using namespace services;

void QuitFromRound() {
  FloodFill(1, 1, 144);
  DotField(418, 621, 11, 470, 2);
  Pause(1);
  ClearScreen();
  SetColours(7, 0);
  SetScreenMode(kTextMode, 0, 0);
  ExitProgram();
}

}  // namespace shell
