// The whole run of the game: start-up, then the menu entered afresh after every ending.
#include "shell/program.h"

#include <utility>

#include "common/endings.h"
#include "round/secret_code.h"
#include "services/system.h"
#include "shell/fresh_run.h"
#include "shell/main_menu.h"
#include "shell/start_up.h"

namespace shell {

int RunProgram(platform::Platform& platform, rounds::RoundReport report,
               std::optional<rounds::ChosenCode> chosen) {
  const FreshRun run(platform);
  rounds::ReportFinishedRounds(std::move(report));
  if (chosen) rounds::ChooseNextCode(*chosen);
  try {
    StartUp();
    // Each ending unwinds to here, so the stack stays flat however many rounds are played.
    for (;;) {
      try {
        MainMenu();
      } catch (const common::MainMenuEntry&) {
      }
    }
  } catch (const services::ProgramEnd& end) {
    return end.exitStatus;
  }
}

}  // namespace shell
