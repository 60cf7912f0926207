// The game as the benchmarks start it: a fresh run with the graphics screen open.
#pragma once

#include "platform/platform.h"
#include "shell/fresh_run.h"

namespace bench {

// A fresh run of the program, then the graphics screen as the start-up opens it; the services
// stay on `platform` while this lives.
class FreshGame {
 public:
  explicit FreshGame(platform::Platform& platform);

 private:
  shell::FreshRun run_;
};

}  // namespace bench
