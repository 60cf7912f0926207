// The game as the benchmarks start it: a fresh run with the graphics screen open.
#include "bench/fresh_game.h"

#include "services/screen.h"

namespace bench {

FreshGame::FreshGame(platform::Platform& platform) : run_(platform) {
  services::SetScreenMode(services::kGraphicsMode);
}

}  // namespace bench
