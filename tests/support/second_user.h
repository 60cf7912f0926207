// Another user than the one running the tests, for what the permission bits decide: nobody,
// whom root becomes. A test run by any other user cannot become anyone, and has none.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace test_support {

struct SecondUser {
  uid_t uid = 0;
  gid_t gid = 0;

  // The words that run a command as this user, with no supplementary groups, ahead of it.
  std::vector<std::string> Runner() const;
  // Becomes this user for good: only in a child process of the test.
  bool Become() const;
};

// Nobody, where the tests run as root.
std::optional<SecondUser> FindSecondUser();

}  // namespace test_support
