// The file a session is recorded into: made new, or replaced only when the player says so.
#include "desktop/record_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace desktop {

std::variant<RecordFile, std::string> OpenRecordFile(const std::filesystem::path& path,
                                                     bool replace) {
  // O_EXCL makes "does it exist" and "make it" one step, so no file appearing between the two
  // is overwritten.
  const int fd =
      open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (replace ? O_TRUNC : O_EXCL), 0666);
  if (fd < 0) {
    const int error = errno;
    return path.string() + ": " + std::strerror(error) +
           (error == EEXIST ? " (give --force to replace it)" : "");
  }
  std::FILE* file = fdopen(fd, "w");
  if (file == nullptr) {
    const int error = errno;
    close(fd);
    return path.string() + ": " + std::strerror(error);
  }
  return RecordFile(file);
}

}  // namespace desktop
