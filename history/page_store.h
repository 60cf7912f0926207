// The browser's history of finished rounds as the page keeps it: the desktop's history lines,
// the newest kKeptRounds of them, and the counts and identities of the rounds let go beyond
// that bound.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/calendar.h"
#include "history/merge.h"
#include "history/statistics.h"

namespace history {

// About 100 bytes a round: the history stays far below what a page may keep.
inline constexpr std::size_t kKeptRounds = 500;

// The two texts that the page stores.
struct StoredHistory {
  std::string lines;  // one history line a round, oldest first
  // The counts of the rounds let go, a line a level, then each of their identities on a line
  // (about 30 bytes a round), so that a file merged later does not count them again, and a line
  // "tage" with the dates of those of a code of the day, for the days played in a row.
  std::string sums;
};

class PageHistory {
 public:
  // What the page kept; a garbled line, or garbled sums, count for nothing.
  explicit PageHistory(const StoredHistory& stored);

  // Adds a round; the oldest beyond the bound go into the sums.
  void Add(const analysis::FinishedRound& round);
  // Adds the rounds of a history file that the history lacks, those let go included, each in
  // its place by the time of its end.
  HistoryMerge Merge(std::string_view text);
  StoredHistory Stored() const;

  // The last round added, or nothing.
  const analysis::FinishedRound* Last() const;
  // Of every round ever added, those let go included.
  Statistics Totals() const;
  // The days in a row with a round of the code of the day, the last `today` or the day before;
  // nothing for a history without such a round.
  std::optional<int> DaysInARow(const analysis::Date& today) const;

 private:
  // The oldest beyond the bound into the sums.
  void KeepTheNewest();

  std::vector<analysis::FinishedRound> rounds_;  // oldest first
  Statistics letGo_;
  std::string letGoIdentities_;  // a line a round
  std::vector<analysis::Date> letGoDates_;
};

}  // namespace history
