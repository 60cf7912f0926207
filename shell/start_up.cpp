// Start-up with the display check.
#include "shell/start_up.h"

#include "common/endings.h"
#include "services/cp437_text.h"
#include "services/screen.h"
#include "services/sound.h"
#include "services/system.h"
#include "services/time.h"

namespace shell {

using namespace services;

// Goes on to graphics only when the display check gives exactly -1; any other value beeps and
// holds the message for three seconds before the exit.
void StartUp() {
  if (IsVgaDisplay() != -1) {
    Beep();
    LocateText(1, 1);
    PrintText(Cp437("Nur für VGA-Grafik-Karte"));
    EndLine();
    Pause(3);
    common::ExitProgram();
  }
  SetScreenMode(kGraphicsMode);
}

}  // namespace shell
