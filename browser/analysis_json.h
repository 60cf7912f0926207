// The analysis of the last finished round and the statistics, with the texts that show them,
// as JSON for the page's panel.
#pragma once

#include <optional>
#include <string>

#include "analysis/analysis.h"
#include "history/merge.h"
#include "history/statistics.h"

namespace browser {

// {"texts": {name: text, ...}, "last": null or {"level", "ending", "code", "easy", "rows":
// [{"guess", "farbe", "pos", "before", "after", "wasPossible", "best", "worst"}, ...], "daily"
// (the date of its code of the day, or null), "number" (its code number), "share" (the text to
// share)},
// "statistics": [{"level", "finished", "won", "lost", "revealed", "average" (text or null),
// "fewest" (null without a win), "winsInRow": [11 counts]}, LEICHT then SCHWER],
// "daysInARow": the days in a row with a round of the code of the day, null for a player who
// never played one}
std::string AnalysisJson(const analysis::FinishedRound* last, const history::Statistics& statistics,
                         std::optional<int> daysInARow = {});

// What a merge of a history file did: {"added", "duplicates", "refused"}, counts of rounds.
std::string MergeJson(const history::HistoryMerge& merge);

}  // namespace browser
