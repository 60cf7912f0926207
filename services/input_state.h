// The input service's side towards the platform and the rest of the services.
#pragma once

#include "platform/platform.h"

namespace services {

void ResetInput();
platform::InputSink& InputReceiver();
bool BreakPending();

}  // namespace services
