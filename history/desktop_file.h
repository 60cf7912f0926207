// The history of finished rounds on the desktop: one line appended and synced per round, read
// whole for the statistics, and a history file merged into it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "analysis/analysis.h"
#include "history/merge.h"

namespace history {

// $XDG_STATE_HOME/bunter-knobel/history, with ~/.local/state for an unset, empty or relative
// XDG_STATE_HOME; nothing when neither is known.
std::optional<std::filesystem::path> HistoryPath(const char* xdgStateHome, const char* home);

// Appends the round's line and syncs it to the disk before returning, making the folders on the
// way. A line left torn before it is ended first, so that the new one stands on its own. What
// went wrong, or nothing.
std::optional<std::string> AppendToHistory(const std::filesystem::path& file,
                                           const analysis::FinishedRound& round);

struct FileHistory {
  std::vector<analysis::FinishedRound> rounds{};
  std::optional<std::string> warning{};  // lines skipped, or the file unreadable
};
// A missing file is an empty history. The file is only read, never changed.
FileHistory ReadHistory(const std::filesystem::path& file);

// Merges the history file `from`, as this program or the page saves one, into the history
// `file`: the rounds it lacks are appended and synced in one write, the history untouched when
// there are none. What it did, or what went wrong (a history that cannot be read included).
std::variant<HistoryMerge, std::string> ImportHistory(const std::filesystem::path& file,
                                                      const std::filesystem::path& from);

}  // namespace history
