// The program's start state: the services on a platform, the mouse kit and the round afresh.
#pragma once

#include "platform/platform.h"
#include "services/system.h"

namespace shell {

// For as long as this lives the services run on `platform`, and every part of the program's
// state (the services', the mouse kit's, the round's) starts from its value at program start.
// The program, its tests and its benchmarks all start this way. Runs do not nest: a second one
// while one lives throws std::logic_error and leaves the first as it was.
class FreshRun {
 public:
  explicit FreshRun(platform::Platform& platform);

 private:
  services::Attachment attachment_;
};

}  // namespace shell
