// Tests that need programs of the machine (an X server, a sound server): where one is missing
// such a test is skipped, except in CI, which has every tool, where it fails naming the program,
// so that a CI run never passes with a part of the suite untested.
#pragma once

#include <string_view>
#include <vector>

namespace test_support {

// Whether this is a CI run: the environment's CI is set, and not empty, "0" or "false".
bool InContinuousIntegration();

// Whether every one of `programs` is an executable on the PATH. Where one is not, the current
// test is skipped, or in CI failed with a fatal failure, naming every one missing: a fixture's
// SetUp or a test returns when this gives false.
bool NeedTools(const std::vector<std::string_view>& programs);

}  // namespace test_support
