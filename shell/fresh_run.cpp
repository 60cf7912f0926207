// The program's start state: the services on a platform, the mouse kit and the round afresh.
#include "shell/fresh_run.h"

#include "mouse/mouse.h"
#include "round/round_state.h"

namespace shell {

FreshRun::FreshRun(platform::Platform& platform) : attachment_(platform) {
  services::ResetServices();
  mouse::ResetMouse();
  rounds::ResetRoundState();
}

}  // namespace shell
