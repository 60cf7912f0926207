// The scenario folders of the suite and the files in them, for the tests that run each one.
#pragma once

#include <filesystem>
#include <source_location>
#include <string>
#include <vector>

namespace test_support {

// Relative to the source tree, where the tests run.
inline const std::filesystem::path kScenarios = "tests/scenarios";

// The names of the folders that hold a script, in order.
std::vector<std::string> ScenarioNames();
// A file's whole contents. One that cannot be read whole fails the test where it was asked for,
// naming the file and the reason, and gives "".
std::string ReadFile(const std::filesystem::path& path,
                     std::source_location caller = std::source_location::current());

}  // namespace test_support
