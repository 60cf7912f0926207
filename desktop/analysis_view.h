// The analysis view: the last finished round row by row and the statistics per level, drawn in
// the game's font and colours on a cover over the picture.
#pragma once

#include "analysis/analysis.h"
#include "history/statistics.h"
#include "platform/picture_cover.h"

namespace desktop {

// Draws a framed panel onto a clear cover, leaving the picture's edge in sight around it.
// `last`: the last finished round; nothing: none is finished yet, which the panel says.
void DrawAnalysisView(platform::PictureCover& cover, const analysis::FinishedRound* last,
                      const history::Statistics& statistics);

}  // namespace desktop
