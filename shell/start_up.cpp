// Start-up with the display check.
#include "shell/start_up.h"

#include "common/endings.h"
#include "services/screen.h"
#include "services/sound.h"
#include "services/system.h"
#include "services/text.h"
#include "services/time.h"

namespace shell {

using namespace services;

void StartUp() {
  TakeChosenLanguage();
  if (IsVgaDisplay() != -1) {
    Beep();
    LocateText(1, 1);
    // place: row 1, column 1 of the text screen, 80 cells
    PrintText(Tr("Nur für VGA-Grafik-Karte"));
    EndLine();
    Pause(3);
    common::ExitProgram();
  }
  SetScreenMode(kGraphicsMode);
}

}  // namespace shell
