// The history of finished rounds on the desktop: one line appended and synced per round, read
// whole for the statistics, and a history file merged into it.
#include "desktop/history_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <set>
#include <sstream>
#include <system_error>
#include <utility>

#include "analysis/history_line.h"
#include "analysis/history_merge.h"
#include "platform/files/file_output.h"

namespace desktop {
namespace {

std::string Why(const std::filesystem::path& file, const std::string& what) {
  return "bunter-knobel: " + file.string() + ": " + what;
}

std::string Failed(const std::filesystem::path& file, const char* what) {
  return Why(file, std::string(what) + ": " + std::strerror(errno));
}

// Whether the file's last line lacks its end: a line torn by a crash.
bool EndsTorn(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in || in.tellg() <= 0) return false;
  in.seekg(-1, std::ios::end);
  return in.get() != '\n';
}

// The whole file, or nothing with errno saying why.
std::optional<std::string> ReadWhole(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  std::string text;
  char buffer[65536];
  ssize_t got;
  while ((got = ::read(fd, buffer, sizeof buffer)) != 0) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int error = errno;
      ::close(fd);
      errno = error;
      return {};
    }
    text.append(buffer, std::size_t(got));
  }
  ::close(fd);
  return text;
}

// Appends whole lines and syncs them, as AppendToHistory does.
std::optional<std::string> AppendLines(const std::filesystem::path& file,
                                       const std::string& lines) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (error) return Why(file.parent_path(), "cannot make the folder: " + error.message());
  const bool torn = EndsTorn(file);
  auto opened = platform::files::AppendingFile::Open(file, platform::files::Opening::Extend);
  if (auto* problem = std::get_if<std::string>(&opened)) return "bunter-knobel: " + *problem;
  auto& history = std::get<platform::files::AppendingFile>(opened);
  platform::files::Problem problem = history.Append(torn ? '\n' + lines : lines);
  if (!problem) problem = history.Sync();
  if (auto closed = history.Close(); !problem) problem = std::move(closed);
  if (problem) return "bunter-knobel: " + *problem;
  return {};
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

std::optional<std::string> AppendToHistory(const std::filesystem::path& file,
                                           const analysis::FinishedRound& round) {
  return AppendLines(file, analysis::HistoryLine(round) + '\n');
}

History ReadHistory(const std::filesystem::path& file) {
  History history;
  const std::optional<std::string> text = ReadWhole(file);
  if (!text) {
    if (errno != ENOENT) history.warning = Failed(file, "cannot read the history");
    return history;
  }
  std::istringstream lines(*text);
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

std::variant<analysis::HistoryMerge, std::string> ImportHistory(const std::filesystem::path& file,
                                                                const std::filesystem::path& from) {
  // The rounds the history has: where it cannot be read, every round would be taken for new.
  std::optional<std::string> own = ReadWhole(file);
  if (!own && errno != ENOENT) return Failed(file, "cannot read the history");
  std::set<std::string> known;
  for (const analysis::FinishedRound& round : analysis::MergeHistory({}, own.value_or("")).added)
    known.insert(analysis::RoundIdentity(round));
  const std::optional<std::string> text = ReadWhole(from);
  if (!text) return Failed(from, "cannot read the history to import");
  analysis::HistoryMerge merge = analysis::MergeHistory(std::move(known), *text);
  std::string lines;
  for (const analysis::FinishedRound& round : merge.added)
    lines += analysis::HistoryLine(round) + '\n';
  if (!lines.empty()) {
    if (auto problem = AppendLines(file, lines)) return *problem;
  }
  return merge;
}

}  // namespace desktop
