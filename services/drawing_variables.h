// How a five-byte reference token finds its drawing variable again.
#pragma once

#include <string_view>

#include "services/drawing.h"

namespace services {

// The variable that the token at the start of `text` names, or nullptr when `text` does not
// begin with a reference to a living variable.
const DrawingVariable* ResolveDrawingRef(std::string_view text);

}  // namespace services
