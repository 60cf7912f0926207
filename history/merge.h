// A history file taken into a history: the rounds it adds, those it already had, and the lines
// it refused. The desktop's --import-history and the page's "Laden" both merge through it.
#pragma once

#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/analysis.h"

namespace history {

struct HistoryMerge {
  std::vector<analysis::FinishedRound> added;  // the rounds new to the history, in the text's order
  int duplicates = 0;  // rounds the history, or the text before them, already had
  int refused = 0;     // torn or garbled lines
};

// What makes two rounds the same: the time of their end and their code, as one text.
std::string RoundIdentity(const analysis::FinishedRound& round);

// The rounds of `text`, history lines as HistoryLine writes them, whose identities `known`
// lacks. Empty lines count for nothing; a line may end in "\r\n", and the text begin with the
// UTF-8 byte order mark, as a file edited elsewhere may.
HistoryMerge MergeHistory(std::set<std::string> known, std::string_view text);

// The round that ended last, the later of two that ended at once; nothing for no rounds. A
// history that took another's rounds holds older rounds after newer.
const analysis::FinishedRound* NewestRound(std::span<const analysis::FinishedRound> rounds);

}  // namespace history
