// A history file taken into a history: the rounds it adds, those it already had, and the lines
// it refused.
#include "history/merge.h"

#include <utility>

#include "history/line.h"
#include "history/split.h"

namespace history {

using namespace analysis;

std::string RoundIdentity(const FinishedRound& round) {
  std::string identity = round.when;
  identity += ' ';
  identity += CodeText(round.code);
  return identity;
}

HistoryMerge MergeHistory(std::set<std::string> known, std::string_view text) {
  HistoryMerge merge;
  // The mark some editors put before a text they save as UTF-8.
  if (text.starts_with("\xef\xbb\xbf")) text.remove_prefix(3);
  while (!text.empty()) {
    std::string_view line = CutPart(text, '\n');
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

const FinishedRound* NewestRound(std::span<const FinishedRound> rounds) {
  const FinishedRound* newest = nullptr;
  for (const FinishedRound& round : rounds)
    if (!newest || SecondsSinceEpoch(round.when) >= SecondsSinceEpoch(newest->when))
      newest = &round;
  return newest;
}

}  // namespace history
