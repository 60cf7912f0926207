// A history file taken into a history: the rounds it adds, those it already had, and the lines
// it refused.
#include "analysis/history_merge.h"

#include <utility>

#include "analysis/history_line.h"
#include "analysis/split.h"

namespace analysis {

std::string RoundIdentity(const FinishedRound& round) {
  return round.when + ' ' + CodeText(round.code);
}

HistoryMerge MergeHistory(std::set<std::string> known, std::string_view text) {
  HistoryMerge merge;
  for (std::string_view line : Split(text, '\n')) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty()) continue;
    auto round = ReadHistoryLine(line);
    if (!round) {
      ++merge.refused;
    } else if (!known.insert(RoundIdentity(*round)).second) {
      ++merge.duplicates;
    } else {
      merge.added.push_back(std::move(*round));
    }
  }
  return merge;
}

}  // namespace analysis
