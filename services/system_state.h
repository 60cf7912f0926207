// The services' link to the platform, for the services themselves.
#pragma once

#include "platform/platform.h"

namespace services {

// The platform the services are attached to.
platform::Platform& ThePlatform();

}  // namespace services
