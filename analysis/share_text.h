// What a player shares of a finished round: its level, how it went, its code number and one
// line of marks per row, but never the code or the guesses.
#pragma once

#include <string>
#include <string_view>

#include "analysis/analysis.h"

namespace analysis {

// The marks of a row's fields: "Pos", "Farbe" less "Pos", neither.
inline constexpr std::string_view kHitMark = "●", kColourOnlyMark = "○", kMissMark = "·";

// "BUNTER KNOBEL · SCHWER · 4/11 · Nr. 123456", then a line per row: "Pos" as ●, "Farbe"
// less "Pos" as ○, the rest as ·. A loss scores X/11; a revealed round says so instead. A round
// of the code of the day names its date instead of its number ("Code des Tages 2026-12-30").
// UTF-8, lines ending in a line feed.
std::string ShareText(const FinishedRound& round);

}  // namespace analysis
