// The analysis of the last finished round and the statistics, with the texts that show them,
// as JSON for the page's panel.
#pragma once

#include <string>

#include "analysis/analysis.h"
#include "analysis/statistics.h"

namespace browser {

// {"texts": {name: text, ...}, "last": null or {"level", "outcome", "code", "easy", "rows":
// [{"guess", "farbe", "pos", "before", "after", "wasPossible", "best", "worst"}, ...], "number"
// (its code number), "share" (the text to share)},
// "statistics": [{"level", "finished", "won", "lost", "revealed", "average" (text or null),
// "fewest" (null without a win), "winsInRow": [11 counts]}, LEICHT then SCHWER]}
std::string AnalysisJson(const analysis::FinishedRound* last,
                         const analysis::Statistics& statistics);

}  // namespace browser
