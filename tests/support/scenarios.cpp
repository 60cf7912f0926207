// The scenario folders of the suite and the files in them.
#include "tests/support/scenarios.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <utility>
#include <variant>

#include "platform/files/file_input.h"

namespace test_support {
namespace {

// More than any picture, log or recording the tests make.
constexpr std::size_t kMostTestFileBytes = std::size_t(1) << 30;

}  // namespace

std::vector<std::string> ScenarioNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(kScenarios))
    if (std::filesystem::exists(entry.path() / "script.knobel"))
      names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

std::string ReadFile(const std::filesystem::path& path, std::source_location caller) {
  auto read = platform::files::ReadWholeFile(path, kMostTestFileBytes);
  if (const auto* failure = std::get_if<platform::files::ReadFailure>(&read)) {
    ADD_FAILURE_AT(caller.file_name(), int(caller.line())) << "cannot read " << failure->problem;
    return {};
  }
  return std::move(std::get<std::string>(read));
}

}  // namespace test_support
