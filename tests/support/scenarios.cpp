// The scenario folders of the suite and the files in them.
#include "tests/support/scenarios.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace test_support {

std::vector<std::string> ScenarioNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(kScenarios))
    if (std::filesystem::exists(entry.path() / "script.knobel"))
      names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace test_support
