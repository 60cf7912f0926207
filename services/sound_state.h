// The sound service's start value, for a fresh run.
#pragma once

namespace services {

void ResetSound();

}  // namespace services
