// The history of finished rounds on the desktop: one line appended and synced per round, read
// whole for the statistics.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "analysis/analysis.h"

namespace desktop {

// $XDG_STATE_HOME/bunter-knobel/history, with ~/.local/state for an unset, empty or relative
// XDG_STATE_HOME; nothing when neither is known.
std::optional<std::filesystem::path> HistoryPath(const char* xdgStateHome, const char* home);

// The local date and time now, as the history writes it.
std::string LocalTimeNow();

// Appends the round's line and syncs it to the disk before returning, making the folders on the
// way. A line left torn before it is ended first, so that the new one stands on its own. What
// went wrong, or nothing.
std::optional<std::string> AppendToHistory(const std::filesystem::path& file,
                                           const analysis::FinishedRound& round);

struct History {
  std::vector<analysis::FinishedRound> rounds{};
  std::optional<std::string> warning{};  // lines skipped, or the file unreadable
};
// A missing file is an empty history. The file is only read, never changed.
History ReadHistory(const std::filesystem::path& file);

}  // namespace desktop
