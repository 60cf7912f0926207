// The history of finished rounds on the desktop: one line appended and synced per round, read
// whole for the statistics.
#include "desktop/history_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <system_error>

#include "analysis/history_line.h"
#include "platform/files/file_output.h"

namespace desktop {
namespace {

std::string Why(const std::filesystem::path& file, const std::string& what) {
  return "bunter-knobel: " + file.string() + ": " + what;
}

// Reads errno, so call it straight after the failing call, before another one can overwrite the
// reason.
std::string Failed(const std::filesystem::path& file, const char* what) {
  return Why(file, std::string(what) + ": " + std::strerror(errno));
}

// Whether the file's last line lacks its end: a line torn by a crash. Only a regular file
// keeps its lines; a pipe would hold the reading until something writes to it.
bool EndsTorn(const std::filesystem::path& file) {
  std::error_code unknown;
  if (!std::filesystem::is_regular_file(file, unknown)) return false;
  // Opened at its end, the file tells its size by the position: 0 when empty, -1 on failure.
  // Neither counts as torn.
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in || in.tellg() <= 0) return false;
  in.seekg(-1, std::ios::end);
  return in.get() != '\n';
}

}  // namespace

std::optional<std::filesystem::path> HistoryPath(const char* xdgStateHome, const char* home) {
  // The null test must come first. A relative value such as "state" falls through to the home
  // folder.
  if (xdgStateHome != nullptr && *xdgStateHome == '/') {
    return std::filesystem::path(xdgStateHome) / "bunter-knobel" / "history";
  }
  if (home != nullptr && *home != '\0') {
    return std::filesystem::path(home) / ".local" / "state" / "bunter-knobel" / "history";
  }
  return {};
}

std::optional<std::string> AppendToHistory(const std::filesystem::path& file,
                                           const analysis::FinishedRound& round) {
  std::error_code error;
  // Folders that already exist are no error here, so this can run before every append.
  std::filesystem::create_directories(file.parent_path(), error);
  if (error) return Why(file.parent_path(), "cannot make the folder: " + error.message());
  const std::string line = analysis::HistoryLine(round) + '\n';
  // Asked before the append, which puts a new last byte in the file.
  const bool torn = EndsTorn(file);
  auto opened = platform::files::AppendingFile::Open(file, platform::files::Opening::Extend);
  if (auto* problem = std::get_if<std::string>(&opened)) return "bunter-knobel: " + *problem;
  auto& history = std::get<platform::files::AppendingFile>(opened);
  // A torn "abc" becomes a line of its own, and the new round starts on the next one.
  platform::files::Problem problem = history.Append(torn ? '\n' + line : line);
  if (!problem) problem = history.Sync();
  // Close runs even after a failed append or sync, but its problem counts only if there was none
  // before: the first cause is the one reported.
  if (auto closed = history.Close(); !problem) problem = std::move(closed);
  if (problem) return "bunter-knobel: " + *problem;
  return {};
}

History ReadHistory(const std::filesystem::path& file) {
  History history;
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // Failures other than a missing file are warned of, yet the caller still gets an empty history
    // to go on with.
    if (errno != ENOENT) history.warning = Failed(file, "cannot read the history");
    return history;
  }
  std::string text;
  char buffer[65536];
  ssize_t got;
  while ((got = ::read(fd, buffer, sizeof buffer)) != 0) {
    // A signal broke in before any byte was read; the read is simply tried again.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      // The message is made before the close, which could change errno. What was read so far is
      // dropped, so no partial history is returned.
      history.warning = Failed(file, "cannot read the history");
      ::close(fd);
      return history;
    }
    text.append(buffer, std::size_t(got));
  }
  ::close(fd);
  std::istringstream lines(text);
  int number = 0, skipped = 0, firstSkipped = 0;
  // A last line without its newline is still handed out, so a torn end is tried like any other
  // line.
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
