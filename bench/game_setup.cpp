// Puts the game's program-wide state where a fresh run of the program starts it.
#include "bench/game_setup.h"

#include "mouse/mouse.h"
#include "round/round_state.h"
#include "services/screen.h"
#include "services/system.h"

namespace bench {

FreshGame::FreshGame(platform::Platform& platform) : attachment_(platform) {
  mouse::ResetMouse();
  rounds::ResetRoundState();
  services::SetScreenMode(services::kGraphicsMode);
}

}  // namespace bench
