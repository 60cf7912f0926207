// Start-up with the display check, and the exit sequence that every way out ends with.
#include "shell/start_up.h"

#include "services/cp437_text.h"
#include "services/screen.h"
#include "services/sound.h"
#include "services/system.h"
#include "services/time.h"

namespace shell {

using namespace services;

void StartUp() {
  if (IsVgaDisplay() != -1) {
    Beep();
    LocateText(1, 1);
    PrintText(Cp437("Nur für VGA-Grafik-Karte"));
    EndLine();
    Pause(3);
    ExitProgram();
  }
  SetScreenMode(kGraphicsMode);
}

void ExitProgram() {
  ClearScreen();
  SetColours(7, 0);
  SetScreenMode(kTextMode, 0, 0);
  End();
}

}  // namespace shell
