// Checks pictures and texts against goldens that a person has looked at.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace test_support {

// Whether this run rewrites the goldens instead of checking them: KNOBEL_UPDATE_GOLDEN=1, as
// `make golden` sets it. A golden is rewritten only where it differs, and every rewrite must be
// looked at before it is committed.
bool UpdatingGoldens();

// Compares colour numbers and palette with tests/golden/<name>.png and adds a test failure
// naming the count and the first differing pixel; the actual picture and a difference picture
// then go to <build>/golden-actual/. When updating, a differing golden is rewritten instead.
void ExpectMatchesGolden(const platform::Display& display, std::string_view name);

// Compares a text with the golden file of it byte for byte; when updating, a differing or
// missing file is written instead.
void ExpectMatchesGoldenText(const std::filesystem::path& file, const std::string& actual);

}  // namespace test_support
