// A folder where nothing can be made, for everyone who runs the tests: root included, whom the
// permission bits do not stop, so that a test run as root (as CI runs) meets a refusal too.
#include "tests/support/read_only_folder.h"

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace test_support {

std::optional<ReadOnlyFolder> ReadOnlyFolder::Make() {
  char name[] = "/tmp/knobel-read-only-XXXXXX";
  if (mkdtemp(name) == nullptr) return {};
  if (geteuid() != 0) {
    chmod(name, 0555);
    return ReadOnlyFolder(name, false, std::strerror(EACCES));
  }
  if (mount("knobel-read-only", name, "tmpfs", MS_RDONLY | MS_NOSUID | MS_NODEV, "size=4k") != 0) {
    rmdir(name);
    return {};
  }
  return ReadOnlyFolder(name, true, std::strerror(EROFS));
}

ReadOnlyFolder::ReadOnlyFolder(ReadOnlyFolder&& other) noexcept
    : path_(std::move(other.path_)), mounted_(other.mounted_), reason_(std::move(other.reason_)) {
  other.path_.clear();
}

ReadOnlyFolder::~ReadOnlyFolder() {
  if (path_.empty()) return;
  if (mounted_) umount2(path_.c_str(), MNT_DETACH);
  chmod(path_.c_str(), 0755);
  rmdir(path_.c_str());
}

}  // namespace test_support
