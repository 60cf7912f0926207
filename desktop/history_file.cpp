// The history of finished rounds on the desktop: one line appended and synced per round, read
// whole for the statistics.
#include "desktop/history_file.h"

#include <cerrno>
#include <ctime>
#include <fstream>
#include <sstream>
#include <system_error>
#include <variant>

#include "analysis/history_line.h"
#include "platform/files/file_input.h"
#include "platform/files/file_output.h"

namespace desktop {
namespace {

std::string Why(const std::filesystem::path& file, const std::string& what) {
  return "bunter-knobel: " + file.string() + ": " + what;
}

// Far more than a lifetime's rounds, at about a hundred bytes each; a larger file is no
// history of this game's.
constexpr std::size_t kMostBytes = std::size_t(64) << 20;

// Whether the file's last line lacks its end: a line torn by a crash.
bool EndsTorn(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in || in.tellg() <= 0) return false;
  in.seekg(-1, std::ios::end);
  return in.get() != '\n';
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
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (error) return Why(file.parent_path(), "cannot make the folder: " + error.message());
  const std::string line = analysis::HistoryLine(round) + '\n';
  const bool torn = EndsTorn(file);
  auto opened = platform::files::AppendingFile::Open(file, platform::files::Opening::Extend);
  if (auto* problem = std::get_if<std::string>(&opened)) return "bunter-knobel: " + *problem;
  auto& history = std::get<platform::files::AppendingFile>(opened);
  platform::files::Problem problem = history.Append(torn ? '\n' + line : line);
  if (!problem) problem = history.Sync();
  if (auto closed = history.Close(); !problem) problem = std::move(closed);
  if (problem) return "bunter-knobel: " + *problem;
  return {};
}

History ReadHistory(const std::filesystem::path& file) {
  History history;
  auto read = platform::files::ReadWholeFile(file, kMostBytes);
  if (const auto* failure = std::get_if<platform::files::ReadFailure>(&read)) {
    if (failure->error != ENOENT) history.warning = "bunter-knobel: " + failure->problem;
    return history;
  }
  std::istringstream lines(std::get<std::string>(read));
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
