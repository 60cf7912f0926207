// Another user than the one running the tests: nobody, whom root becomes.
#include "tests/support/second_user.h"

#include <grp.h>
#include <unistd.h>

namespace test_support {

std::vector<std::string> SecondUser::Runner() const {
  // setpriv (util-linux) changes the user and execs, keeping the environment and the streams.
  return {"setpriv", "--reuid=" + std::to_string(uid), "--regid=" + std::to_string(gid),
          "--clear-groups", "--"};
}

bool SecondUser::Become() const {
  return setgroups(0, nullptr) == 0 && setresgid(gid, gid, gid) == 0 &&
         setresuid(uid, uid, uid) == 0;
}

std::optional<SecondUser> FindSecondUser() {
  // Nobody and nogroup, fixed at these ids by Debian's base-passwd.
  if (geteuid() != 0) return {};
  return SecondUser{65534, 65534};
}

}  // namespace test_support
