// One finished round as a line of the history: written at the round's end, read for the
// statistics.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "analysis/analysis.h"

namespace history {

// Six fields between tabs, without the line's end:
//   WHEN  LEVEL  ENDING  ROWS  CODE  GUESSES
// WHEN the local date and time ("2026-12-25T21:14:13+0100"), LEVEL leicht or schwer, ENDING
// gewonnen, verloren or aufgedeckt, ROWS the rows used, CODE five digits, and GUESSES each row
// as GUESS:FARBE:POS, the rows apart by a space ("12345:5:1 21354:5:1"). A round whose code was
// made from a code number has a seventh field after ENDING: the number ("345678"), or for the
// code of the day its date ("2026-12-30"), from which the number follows. There, and not at the
// end, a line torn in its writing never reads as a line without it; lines of six fields, as
// written before, still read.
std::string HistoryLine(const analysis::FinishedRound& round);

// The local date and time at `at` and now, as a line's WHEN; "" where the C library cannot say.
std::string LocalTime(std::time_t at);
std::string LocalTimeNow();

// The moment a WHEN names, in seconds since 1970-01-01 00:00 UTC; nothing for a text that is no
// WHEN. WHENs of other zones compare by it.
std::optional<std::int64_t> SecondsSinceEpoch(std::string_view when);

// The round of a line as HistoryLine writes it; nothing for a torn or garbled line, including
// one whose counts are not the code's or whose ending does not follow from its rows, or whose
// number or date does not give its code.
std::optional<analysis::FinishedRound> ReadHistoryLine(std::string_view line);

}  // namespace history
