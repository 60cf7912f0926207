// Checks a picture against a golden PNG in tests/golden/ that a person has looked at.
#pragma once

#include <string_view>

#include "platform/platform.h"

namespace test_support {

// Compares colour numbers and palette with tests/golden/<name>.png and adds a test failure
// naming the count and the first differing pixel; the actual picture and a difference picture
// then go to <build>/golden-actual/. With KNOBEL_UPDATE_GOLDEN=1 the golden is rewritten
// instead, and every rewrite must be looked at before it is committed.
void ExpectMatchesGolden(const platform::Display& display, std::string_view name);

}  // namespace test_support
