// Files read whole, or what went wrong said: the one way the programs read their files.
#include "platform/files/file_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <iterator>

#include "platform/files/file_problem.h"

namespace platform::files {
namespace {

// A size as a person states it: 4096 as "4 KiB".
std::string Amount(std::size_t bytes) {
  constexpr const char* kUnits[] = {"bytes", "KiB", "MiB", "GiB"};
  std::size_t unit = 0;
  while (unit + 1 < std::size(kUnits) && bytes >= 1024 && bytes % 1024 == 0) {
    bytes /= 1024;
    ++unit;
  }
  return std::to_string(bytes) + " " + kUnits[unit];
}

// Reads `fd` to its end into `text`, stopping one byte over `mostBytes`: 0 or the errno.
int ReadAll(int fd, std::string& text, std::size_t mostBytes) {
  char buffer[65536];
  for (;;) {
    const std::size_t left = mostBytes - text.size();
    const ssize_t got = read(fd, buffer, left < sizeof buffer ? left + 1 : sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return errno;
    if (got == 0) return 0;
    text.append(buffer, std::size_t(got));
    if (text.size() > mostBytes) return EFBIG;
  }
}

}  // namespace

std::variant<std::string, ReadFailure> ReadWholeFile(const std::filesystem::path& path,
                                                     std::size_t mostBytes) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    const int error = errno;
    return ReadFailure{error, FileProblem(path, error)};
  }
  std::string text;
  struct stat info{};
  int error = fstat(fd, &info) == 0 ? 0 : errno;
  // A folder is refused before a read, which some file systems would let through; a regular
  // file is known too large from its size.
  if (error == 0 && S_ISDIR(info.st_mode)) error = EISDIR;
  if (error == 0 && S_ISREG(info.st_mode) && std::uintmax_t(info.st_size) > mostBytes)
    error = EFBIG;
  if (error == 0 && S_ISREG(info.st_mode)) text.reserve(std::size_t(info.st_size));
  if (error == 0) error = ReadAll(fd, text, mostBytes);
  // A close interrupted by a signal has still closed the file on Linux.
  if (close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  if (error == EFBIG)
    return ReadFailure{error, FileProblem(path, "larger than " + Amount(mostBytes))};
  if (error != 0) return ReadFailure{error, FileProblem(path, error)};
  return text;
}

}  // namespace platform::files
