// What the page keeps: the history bounded, with the counts of the rounds let go kept in its sums,
// and a file merged into it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "analysis/calendar.h"
#include "analysis/code_number.h"
#include "history/line.h"
#include "history/page_store.h"
#include "round/score.h"
#include "tests/support/scored_round.h"

namespace history {
namespace {

using analysis::Code;
using analysis::Ending;
using analysis::FinishedRound;
using analysis::Level;

FinishedRound Round(Level level, Ending ending, analysis::Code code,
                    const std::vector<analysis::Code>& guesses) {
  return test_support::ScoredRound(level, ending, code, guesses, "2026-12-25T21:14:13+0100");
}

// A mix of levels and endings, the n-th of them: won in 1 to 4 rows, revealed, lost.
FinishedRound NthRound(int n) {
  const Code code = {1 + n % 5, 1 + (n + 1) % 5, 1 + (n + 2) % 5, 1 + (n + 3) % 5, 1 + (n + 4) % 5};
  const Code miss = {5, 4, 3, 2, 1};
  switch (n % 3) {
    case 0: {
      std::vector<Code> guesses(std::size_t(n % 4), miss);
      guesses.push_back(code);
      return Round(Level::Easy, Ending::Won, code, guesses);
    }
    case 1:
      return Round(Level::Hard, Ending::Revealed, code, {{1, 1, 1, 1, 1}});
    default:
      return Round(Level::Easy, Ending::Lost, code, std::vector<Code>(11, miss));
  }
}

void ExpectSameStatistics(const Statistics& a, const Statistics& b) {
  for (const Level level : {Level::Easy, Level::Hard}) {
    SCOPED_TRACE(level == Level::Easy ? "LEICHT" : "SCHWER");
    const auto &x = a.Of(level), &y = b.Of(level);
    EXPECT_EQ(x.finished, y.finished);
    EXPECT_EQ(x.won, y.won);
    EXPECT_EQ(x.lost, y.lost);
    EXPECT_EQ(x.revealed, y.revealed);
    EXPECT_DOUBLE_EQ(x.averageWonRows, y.averageWonRows);
    EXPECT_EQ(x.fewestWonRows, y.fewestWonRows);
    EXPECT_EQ(x.winsInRow, y.winsInRow);
  }
}

TEST(PageHistory, KeepsTheNewestRoundsAndTheSumsOfAllBeyondTheBound) {
  std::vector<FinishedRound> all;
  PageHistory history({});
  EXPECT_EQ(history.Last(), nullptr);
  for (int n = 0; n < int(kKeptRounds) + 7; ++n) {
    all.push_back(NthRound(n));
    history.Add(all.back());
  }
  ExpectSameStatistics(history.Totals(), CountRounds(all));
  ASSERT_NE(history.Last(), nullptr);
  EXPECT_EQ(HistoryLine(*history.Last()), HistoryLine(all.back()));

  // What the page keeps: the newest lines alone, the oldest seven in the sums.
  const StoredHistory stored = history.Stored();
  EXPECT_EQ(std::count(stored.lines.begin(), stored.lines.end(), '\n'), long(kKeptRounds));
  EXPECT_EQ(stored.lines.substr(0, stored.lines.find('\n')), HistoryLine(all[7]));
  ExpectSameStatistics(PageHistory({"", stored.sums}).Totals(),
                       CountRounds(std::vector(all.begin(), all.begin() + 7)));

  // Read again, the same.
  const PageHistory again(stored);
  ExpectSameStatistics(again.Totals(), CountRounds(all));
  EXPECT_EQ(again.Stored().lines, stored.lines);
  EXPECT_EQ(again.Stored().sums, stored.sums);
}

TEST(PageHistory, GarbledLinesAndSumsCountForNothing) {
  const FinishedRound round = NthRound(3);
  const std::string line = HistoryLine(round);
  const PageHistory history({"garbled\n" + line + "\n" + line.substr(0, line.size() / 2),
                             "leicht 1 2\nschwer 1 0 0 1 0 0 0 0 0 0 0 0 0 0 0 x\n"});
  ExpectSameStatistics(history.Totals(), CountRounds(std::vector{round}));
  EXPECT_EQ(history.Stored().lines, line + "\n");
}

// The n-th round, ended n minutes after the first.
FinishedRound NthRoundInTime(int n) {
  FinishedRound round = NthRound(n);
  char when[96];  // room for any int in each field, as the compiler counts
  std::snprintf(when, sizeof when, "2026-12-%02dT%02d:%02d:00+0100", 1 + n / 1440, n / 60 % 24,
                n % 60);
  round.when = when;
  return round;
}

std::string Lines(const std::vector<FinishedRound>& rounds) {
  std::string text;
  for (const FinishedRound& round : rounds) text += HistoryLine(round) + '\n';
  return text;
}

TEST(PageHistory, MergesAFileWithoutCountingARoundTwiceThoseLetGoIncluded) {
  // Rounds 3 on, played here beyond the bound; the file adds three older rounds and three newer.
  std::vector<FinishedRound> played;
  PageHistory here({});
  for (int n = 3; n < int(kKeptRounds) + 10; ++n) {
    played.push_back(NthRoundInTime(n));
    here.Add(played.back());
  }
  // Read back from what the page keeps, the rounds let go are known still.
  PageHistory history(here.Stored());
  std::vector<FinishedRound> older, newer;
  for (int n = 0; n < 3; ++n) older.push_back(NthRoundInTime(n));
  for (int n = 0; n < 3; ++n) newer.push_back(NthRoundInTime(int(kKeptRounds) + 10 + n));
  const std::string file = Lines(newer) + Lines(played) + "garbled\n" + Lines(older);

  HistoryMerge merge = history.Merge(file);
  EXPECT_EQ(Lines(merge.added), Lines(newer) + Lines(older));
  EXPECT_EQ(merge.duplicates, int(played.size()));
  EXPECT_EQ(merge.refused, 1);
  // Every round counted once, the newest kept in the order of their ends, the older let go.
  std::vector<FinishedRound> all = older;
  all.insert(all.end(), played.begin(), played.end());
  all.insert(all.end(), newer.begin(), newer.end());
  ExpectSameStatistics(history.Totals(), CountRounds(all));
  EXPECT_EQ(history.Stored().lines, Lines(std::vector(all.end() - kKeptRounds, all.end())));

  // The same file once more, into the history as the page keeps it now: nothing new.
  PageHistory again(history.Stored());
  merge = again.Merge(file);
  EXPECT_EQ(merge.added.size(), 0u);
  EXPECT_EQ(merge.duplicates, int(all.size()));
  ExpectSameStatistics(again.Totals(), CountRounds(all));
  EXPECT_EQ(again.Stored().lines, history.Stored().lines);
  EXPECT_EQ(again.Stored().sums, history.Stored().sums);
}

TEST(Statistics, TheSumOfTwoSetsOfRoundsIsTheirCountTogether) {
  std::vector<FinishedRound> first, second, both;
  for (int n = 0; n < 12; ++n) (n < 5 ? first : second).push_back(NthRound(n));
  both = first;
  both.insert(both.end(), second.begin(), second.end());
  ExpectSameStatistics(Sum(CountRounds(first), CountRounds(second)), CountRounds(both));
  ExpectSameStatistics(Sum({}, {}), CountRounds({}));
}

// Rounds of the code of the day on three dates in a row, then enough others to let them go: the
// page still counts the three days, from its sums as well as before it stored them.
TEST(PageHistory, TheDaysInARowOutliveTheRoundsLetGo) {
  PageHistory history({});
  EXPECT_EQ(history.DaysInARow({2026, 12, 30}), std::nullopt);
  for (const analysis::Date date :
       {analysis::Date{2026, 12, 28}, analysis::Date{2026, 12, 29}, analysis::Date{2026, 12, 30}}) {
    FinishedRound round =
        Round(Level::Hard, Ending::Revealed,
              analysis::CodeOfNumber(Level::Hard, analysis::DailyCodeNumber(date)), {});
    round.daily = date;
    history.Add(round);
  }
  EXPECT_EQ(history.DaysInARow({2026, 12, 31}), 3);
  for (int n = 0; n < int(kKeptRounds); ++n) history.Add(NthRound(n));
  const StoredHistory stored = history.Stored();
  ASSERT_EQ(stored.lines.find("\taufgedeckt\t2026-12-"), std::string::npos)
      << "the daily rounds were let go";
  EXPECT_NE(stored.sums.find("\ntage 2026-12-28 2026-12-29 2026-12-30\n"), std::string::npos)
      << stored.sums;
  for (const PageHistory& kept : {history, PageHistory(stored)}) {
    EXPECT_EQ(kept.DaysInARow({2026, 12, 31}), 3);
    EXPECT_EQ(kept.DaysInARow({2027, 1, 1}), 0);
    ExpectSameStatistics(kept.Totals(), history.Totals());
  }
  // A round of the day today adds to the days.
  FinishedRound today =
      Round(Level::Hard, Ending::Revealed,
            analysis::CodeOfNumber(Level::Hard, analysis::DailyCodeNumber({2026, 12, 31})), {});
  today.daily = analysis::Date{2026, 12, 31};
  history.Add(today);
  EXPECT_EQ(history.DaysInARow({2026, 12, 31}), 4);
}

}  // namespace
}  // namespace history
