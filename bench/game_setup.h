// Puts the game's program-wide state where a fresh run of the program starts it.
#pragma once

#include "platform/platform.h"
#include "services/system.h"

namespace bench {

// As the program does before its start-up, then the graphics screen as the start-up opens it;
// the services stay on `platform` while this lives.
class FreshGame {
 public:
  explicit FreshGame(platform::Platform& platform);

 private:
  services::Attachment attachment_;
};

}  // namespace bench
