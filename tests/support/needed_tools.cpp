// Tests that need programs of the machine: skipped without them, failed in CI without them.
#include "tests/support/needed_tools.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <string>

namespace test_support {
namespace {

bool OnPath(std::string_view program) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path == nullptr ? "" : path);
  for (std::string folder; std::getline(folders, folder, ':');) {
    const std::string file = (folder.empty() ? "." : folder) + "/" + std::string(program);
    if (access(file.c_str(), X_OK) == 0) return true;
  }
  return false;
}

}  // namespace

bool InContinuousIntegration() {
  const char* ci = std::getenv("CI");
  const std::string_view value = ci == nullptr ? "" : ci;
  return !value.empty() && value != "0" && value != "false";
}

bool NeedTools(const std::vector<std::string_view>& programs) {
  std::string missing;
  for (const std::string_view program : programs) {
    if (!OnPath(program)) missing += (missing.empty() ? "" : ", ") + std::string(program);
  }
  if (missing.empty()) return true;
  // The skip and the failure end only the lambda; the caller returns on false.
  if (InContinuousIntegration()) {
    [&] { FAIL() << "not installed: " << missing << " (CI=true: every test must run)"; }();
  } else {
    [&] { GTEST_SKIP() << "not installed: " << missing; }();
  }
  return false;
}

}  // namespace test_support
