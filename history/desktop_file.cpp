// The history of finished rounds on the desktop: one line appended and synced per round, read
// whole for the statistics, and a history file merged into it.
#include "history/desktop_file.h"

#include <cerrno>
#include <ctime>
#include <fstream>
#include <set>
#include <sstream>
#include <system_error>
#include <utility>
#include <variant>

#include "history/line.h"
#include "history/merge.h"
#include "platform/files/file_input.h"
#include "platform/files/file_output.h"
#include "platform/files/file_problem.h"
#include "platform/shared/program_message.h"

namespace history {
namespace {

// Far more than a lifetime's rounds, at about a hundred bytes each; a larger file is no
// history of this game's.
constexpr std::size_t kMostBytes = std::size_t(64) << 20;

// Whether the file's last line lacks its end: a line torn by a crash. Only a regular file
// keeps its lines; a pipe would hold the reading until something writes to it.
bool EndsTorn(const std::filesystem::path& file) {
  std::error_code unknown;
  if (!std::filesystem::is_regular_file(file, unknown)) return false;
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in || in.tellg() <= 0) return false;
  in.seekg(-1, std::ios::end);
  return in.get() != '\n';
}

// Appends whole lines and syncs them, as AppendToHistory does.
std::optional<std::string> AppendLines(const std::filesystem::path& file,
                                       const std::string& lines) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (error)
    return platform::ProgramMessage(platform::files::FileProblem(
        file.parent_path(), "cannot make the folder: " + error.message()));
  const bool torn = EndsTorn(file);
  auto opened = platform::files::AppendingFile::Open(file, platform::files::Opening::Extend);
  if (auto* problem = std::get_if<std::string>(&opened)) return platform::ProgramMessage(*problem);
  auto& history = std::get<platform::files::AppendingFile>(opened);
  platform::files::Problem problem = history.Append(torn ? '\n' + lines : lines);
  if (!problem) problem = history.Sync();
  if (auto closed = history.Close(); !problem) problem = std::move(closed);
  if (problem) return platform::ProgramMessage(*problem);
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
  return AppendLines(file, HistoryLine(round) + '\n');
}

FileHistory ReadHistory(const std::filesystem::path& file) {
  FileHistory history;
  auto read = platform::files::ReadWholeFile(file, kMostBytes);
  if (const auto* failure = std::get_if<platform::files::ReadFailure>(&read)) {
    if (failure->error != ENOENT) history.warning = platform::ProgramMessage(failure->problem);
    return history;
  }
  std::istringstream lines(std::get<std::string>(read));
  int number = 0, skipped = 0, firstSkipped = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    if (auto round = ReadHistoryLine(line)) {
      history.rounds.push_back(std::move(*round));
    } else if (skipped++ == 0) {
      firstSkipped = number;
    }
  }
  if (skipped > 0) {
    history.warning = platform::ProgramMessage(platform::files::FileProblem(
        file, std::to_string(skipped) + (skipped == 1 ? " line" : " lines") +
                  " skipped, torn or garbled (the first is line " + std::to_string(firstSkipped) +
                  ")"));
  }
  return history;
}

std::variant<HistoryMerge, std::string> ImportHistory(const std::filesystem::path& file,
                                                      const std::filesystem::path& from) {
  // The rounds the history has: where it cannot be read, every round would be taken for new.
  auto own = platform::files::ReadWholeFile(file, kMostBytes);
  if (const auto* failure = std::get_if<platform::files::ReadFailure>(&own)) {
    if (failure->error != ENOENT) return platform::ProgramMessage(failure->problem);
  }
  const auto* ownText = std::get_if<std::string>(&own);
  std::set<std::string> known;
  for (const analysis::FinishedRound& round :
       MergeHistory({}, ownText ? *ownText : std::string()).added)
    known.insert(RoundIdentity(round));
  auto text = platform::files::ReadWholeFile(from, kMostBytes);
  if (const auto* failure = std::get_if<platform::files::ReadFailure>(&text)) {
    return platform::ProgramMessage(failure->problem);
  }
  HistoryMerge merge = MergeHistory(std::move(known), std::get<std::string>(text));
  std::string lines;
  for (const analysis::FinishedRound& round : merge.added) lines += HistoryLine(round) + '\n';
  if (!lines.empty()) {
    if (auto problem = AppendLines(file, lines)) return *problem;
  }
  return merge;
}

}  // namespace history
