// The two transfers that end an activity: into the menu afresh, and out of the program.
#include "common/endings.h"

#include "services/screen.h"
#include "services/system.h"

namespace common {

using namespace services;

void EnterMainMenu() {
  throw MainMenuEntry{};
}

void ExitProgram() {
  ClearScreen();
  SetColours(7, 0);
  SetScreenMode(kTextMode, 0, 0);
  End();
}

}  // namespace common
