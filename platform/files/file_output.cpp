// Files written whole, or what went wrong said: the one way the programs write their files.
#include "platform/files/file_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

#include "platform/files/file_problem.h"

namespace platform::files {
namespace {

// All of `content` into `fd`, through short writes and interruptions; 0 or the errno.
int WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t wrote = write(fd, content.data(), content.size());
    if (wrote < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    content.remove_prefix(std::size_t(wrote));
  }
  return 0;
}

// Writes, syncs where asked and closes `fd`, whatever fails first: 0 or that errno. The file is
// closed in every case.
int WriteAndClose(int fd, std::string_view content, Durability durability) {
  int error = WriteAll(fd, content);
  if (error == 0 && durability == Durability::Synced && fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && error == 0) error = errno;
  return error;
}

// Where `path`'s chain of symbolic links ends, or the path itself when it is no link: the file
// to replace, so that a link (a dotfile manager's) stays a link. As many links as the system
// follows in a path, and a loop is said as the system says it.
std::variant<std::filesystem::path, std::string> LinkTarget(const std::filesystem::path& asked) {
  constexpr int kMostLinks = 40;
  std::filesystem::path path = asked;
  for (int links = 0;; ++links) {
    struct stat info{};
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    if (links == kMostLinks) return FileProblem(asked, ELOOP);
    std::error_code error;
    const std::filesystem::path to = std::filesystem::read_symlink(path, error);
    if (error) return FileProblem(path, error.value());
    path = to.is_absolute() ? to : path.parent_path() / to;
  }
}

}  // namespace

std::variant<std::filesystem::path, std::string> WriteBeside(const std::filesystem::path& path,
                                                             std::string_view content,
                                                             Durability durability) {
  // A name of this process's own beside the file; one left by a crash is never opened again.
  // It takes the mode of the file it replaces, before any of the content is in it, and a new
  // file's is what the user's umask gives.
  struct stat old{};
  const bool replacing = stat(path.c_str(), &old) == 0;
  const mode_t mode = replacing ? old.st_mode & 07777 : 0666;
  std::string name;
  int fd = -1;
  for (int attempt = 0; fd < 0; ++attempt) {
    name = path.string() + "." + std::to_string(getpid()) + "-" + std::to_string(attempt) + ".new";
    fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode & 0777);
    const int error = fd < 0 ? errno : 0;
    if (fd < 0 && (error != EEXIST || attempt == 100))
      return FileProblem(path.parent_path().empty() ? "." : path.parent_path(), error);
  }
  int error = replacing && fchmod(fd, mode) != 0 ? errno : 0;
  if (error != 0) close(fd);
  if (error == 0) error = WriteAndClose(fd, content, durability);
  if (error != 0) {
    unlink(name.c_str());
    return FileProblem(name, error);
  }
  return std::filesystem::path(name);
}

Problem PutInPlace(const std::filesystem::path& written, const std::filesystem::path& path) {
  if (rename(written.c_str(), path.c_str()) == 0) return {};
  const int error = errno;
  unlink(written.c_str());
  return FileProblem(path, error);
}

Problem WriteWholeFile(const std::filesystem::path& path, std::string_view content,
                       Durability durability) {
  struct stat info{};
  if (stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    const int fd = open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) return FileProblem(path, errno);
    if (const int error = WriteAndClose(fd, content, durability); error != 0)
      return FileProblem(path, error);
    return {};
  }
  auto target = LinkTarget(path);
  if (auto* problem = std::get_if<std::string>(&target)) return std::move(*problem);
  const std::filesystem::path& file = std::get<std::filesystem::path>(target);
  auto written = WriteBeside(file, content, durability);
  if (auto* problem = std::get_if<std::string>(&written)) return std::move(*problem);
  return PutInPlace(std::get<std::filesystem::path>(written), file);
}

std::variant<AppendingFile, std::string> AppendingFile::Open(const std::filesystem::path& path,
                                                             Opening opening) {
  // O_EXCL makes "does it exist" and "make it" one step, so no file appearing between the two
  // is overwritten.
  const int mode = opening == Opening::New ? O_EXCL : opening == Opening::Replace ? O_TRUNC : 0;
  struct stat before{};
  const bool existed = stat(path.c_str(), &before) == 0;
  const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | mode, 0666);
  if (fd < 0) return FileProblem(path, errno);
  return AppendingFile(fd, path, !existed);
}

AppendingFile::AppendingFile(AppendingFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)), made_(other.made_) {}

AppendingFile& AppendingFile::operator=(AppendingFile&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    path_ = std::move(other.path_);
    made_ = other.made_;
  }
  return *this;
}

AppendingFile::~AppendingFile() {
  if (fd_ >= 0) close(fd_);
}

Problem AppendingFile::Append(std::string_view text) {
  if (fd_ < 0) return FileProblem(path_, EBADF);
  if (const int error = WriteAll(fd_, text); error != 0) return FileProblem(path_, error);
  return {};
}

Problem AppendingFile::Sync() {
  if (fd_ < 0) return FileProblem(path_, EBADF);
  // A pipe or a socket (EINVAL) holds nothing that a sync could keep.
  if (fsync(fd_) != 0 && errno != EINVAL) return FileProblem(path_, errno);
  if (!made_) return {};
  const std::filesystem::path folder = path_.has_parent_path() ? path_.parent_path() : ".";
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return FileProblem(folder, errno);
  const int error = fsync(fd) == 0 ? 0 : errno;
  close(fd);
  if (error != 0) return FileProblem(folder, error);
  made_ = false;
  return {};
}

Problem AppendingFile::Close() {
  if (fd_ < 0) return {};
  const int result = close(std::exchange(fd_, -1));
  // A close interrupted by a signal has still closed the file on Linux; its data went nowhere
  // else, so only a real failure is told.
  if (result != 0 && errno != EINTR) return FileProblem(path_, errno);
  return {};
}

}  // namespace platform::files
