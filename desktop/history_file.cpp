// The history of finished rounds on the desktop: one line appended and synced per round, read
// whole for the statistics.
#include "desktop/history_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <sstream>
#include <system_error>

#include "analysis/history_line.h"

namespace desktop {
namespace {

std::string Why(const std::filesystem::path& file, const std::string& what) {
  return "bunter-knobel: " + file.string() + ": " + what;
}

std::string Failed(const std::filesystem::path& file, const char* what) {
  return Why(file, std::string(what) + ": " + std::strerror(errno));
}

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    text.remove_prefix(std::size_t(written));
  }
  return true;
}

// A new file's name lasts only once its folder is synced too.
bool SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

// The text to append: the line, after a line end if the file's last line lacks one.
std::optional<std::string> Appended(int fd, const std::string& line) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) return {};
  char last = '\n';
  if (status.st_size > 0 && ::pread(fd, &last, 1, status.st_size - 1) != 1) return {};
  return (last == '\n' ? "" : "\n") + line + '\n';
}

}  // namespace

std::optional<std::filesystem::path> HistoryPath(const char* xdgStateHome, const char* home) {
  if (xdgStateHome != nullptr && *xdgStateHome == '/') {
    return std::filesystem::path(xdgStateHome) / "bunter-knobel" / "history";
  }
  if (home != nullptr && *home != '\0') {
    return std::filesystem::path(home) / ".local" / "state" / "bunter-knobel" / "history";
  }
  return {};
}

std::string LocalTimeNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  char text[40] = "";
  if (::localtime_r(&now, &local) != nullptr) {
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S%z", &local);
  }
  return text;
}

std::optional<std::string> AppendToHistory(const std::filesystem::path& file,
                                           const analysis::FinishedRound& round) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (error) return Why(file.parent_path(), "cannot make the folder: " + error.message());
  const bool existed = std::filesystem::exists(file, error);
  const int fd = ::open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return Failed(file, "cannot open the history");
  const std::optional<std::string> text = Appended(fd, analysis::HistoryLine(round));
  std::optional<std::string> problem;
  if (!text) {
    problem = Failed(file, "cannot read the history's end");
  } else if (!WriteAll(fd, *text)) {
    problem = Failed(file, "cannot append the round");
  } else if (::fsync(fd) != 0) {
    problem = Failed(file, "cannot sync the history");
  }
  if (::close(fd) != 0 && !problem) problem = Failed(file, "cannot close the history");
  if (!problem && !existed && !SyncFolder(file.parent_path())) {
    problem = Failed(file.parent_path(), "cannot sync the folder");
  }
  return problem;
}

History ReadHistory(const std::filesystem::path& file) {
  History history;
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT) history.warning = Failed(file, "cannot read the history");
    return history;
  }
  std::string text;
  char buffer[65536];
  ssize_t got;
  while ((got = ::read(fd, buffer, sizeof buffer)) != 0) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      history.warning = Failed(file, "cannot read the history");
      ::close(fd);
      return history;
    }
    text.append(buffer, std::size_t(got));
  }
  ::close(fd);
  std::istringstream lines(text);
  int number = 0, skipped = 0, firstSkipped = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    if (auto round = analysis::ReadHistoryLine(line)) {
      history.rounds.push_back(std::move(*round));
    } else if (skipped++ == 0) {
      firstSkipped = number;
    }
  }
  if (skipped > 0) {
    history.warning = Why(file, std::to_string(skipped) + (skipped == 1 ? " line" : " lines") +
                                    " skipped, torn or garbled (the first is line " +
                                    std::to_string(firstSkipped) + ")");
  }
  return history;
}

}  // namespace desktop
