// A history file merged into a history: new rounds added in the file's order, a round already
// there (the same end and code) dropped, every torn or garbled line refused and counted.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "analysis/calendar.h"
#include "analysis/code_number.h"
#include "history/line.h"
#include "history/merge.h"
#include "tests/support/scored_round.h"

namespace {

using analysis::Ending;
using analysis::FinishedRound;
using analysis::Level;

FinishedRound Won(const char* when, analysis::Code code) {
  return test_support::ScoredRound(Level::Hard, Ending::Won, code, {{1, 2, 3, 4, 5}, code}, when);
}

const FinishedRound kA = Won("2026-12-25T21:14:13+0100", {3, 1, 5, 4, 2});
const FinishedRound kB = Won("2026-12-26T08:00:00+0100", {2, 2, 4, 1, 1});
// B's end with another code, and B's code at another end (another zone): other rounds than B.
const FinishedRound kBAnotherCode = Won("2026-12-26T08:00:00+0100", {2, 2, 4, 1, 3});
const FinishedRound kBAnotherEnd = Won("2026-12-26T08:00:00+0200", {2, 2, 4, 1, 1});

// A round of the code of the day, and the same round as a line without its date.
FinishedRound Daily(bool marked) {
  const analysis::Date date{2026, 12, 30};
  FinishedRound round = Won("2026-12-30T09:00:00+0100",
                            analysis::CodeOfNumber(Level::Hard, analysis::DailyCodeNumber(date)));
  if (marked) round.daily = date;
  return round;
}
const FinishedRound kDaily = Daily(true), kDailyUnmarked = Daily(false);

std::string Line(const FinishedRound& round) {
  return history::HistoryLine(round) + '\n';
}

struct Case {
  const char* what;
  std::vector<FinishedRound> history;
  std::string text;
  std::vector<FinishedRound> added;
  int duplicates;
  int refused;
};

TEST(HistoryMerge, AddsTheNewRoundsAndCountsTheRest) {
  const std::string torn = Line(kB).substr(0, 40);
  const Case cases[] = {
      {"into an empty history", {}, Line(kA) + Line(kB), {kA, kB}, 0, 0},
      {"an empty file", {kA}, "", {}, 0, 0},
      {"a round the history has", {kA}, Line(kB) + Line(kA), {kB}, 1, 0},
      {"the history's own file again", {kA, kB}, Line(kA) + Line(kB), {}, 2, 0},
      {"a round twice in the file", {}, Line(kB) + Line(kA) + Line(kB), {kB, kA}, 1, 0},
      {"same end or same code is not the same round",
       {kB},
       Line(kBAnotherCode) + Line(kBAnotherEnd),
       {kBAnotherCode, kBAnotherEnd},
       0,
       0},
      {"a torn last line", {}, Line(kA) + torn, {kA}, 0, 1},
      {"garbled lines among good ones",
       {},
       "gewonnen\n" + Line(kA) + "\t\t\t\t\t\n" + Line(kB) + "\xff\xfe\n",
       {kA, kB},
       0,
       3},
      {"a count that is not the code's",
       {},
       "2026-12-25T21:14:13+0100\tschwer\tgewonnen\t1\t31542\t31542:5:4\n",
       {},
       0,
       1},
      {"a round of the code of the day keeps its date", {kA}, Line(kDaily), {kDaily}, 0, 0},
      {"its date makes it no other round", {kDailyUnmarked}, Line(kDaily), {}, 1, 0},
      {"a file marked as UTF-8", {}, "\xef\xbb\xbf" + Line(kA), {kA}, 0, 0},
      {"the mark elsewhere is garbled", {}, Line(kA) + "\xef\xbb\xbf" + Line(kB), {kA}, 0, 1},
      {"lines ended as elsewhere, empty lines between",
       {},
       "\r\n" + Line(kA).insert(Line(kA).size() - 1, "\r") + "\n\n" + history::HistoryLine(kB),
       {kA, kB},
       0,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::set<std::string> known;
    for (const FinishedRound& round : c.history) known.insert(history::RoundIdentity(round));
    const history::HistoryMerge merge = history::MergeHistory(known, c.text);
    std::vector<std::string> added, expected;
    for (const FinishedRound& round : merge.added) added.push_back(history::HistoryLine(round));
    for (const FinishedRound& round : c.added) expected.push_back(history::HistoryLine(round));
    EXPECT_EQ(added, expected);
    EXPECT_EQ(merge.duplicates, c.duplicates);
    EXPECT_EQ(merge.refused, c.refused);
  }
}

TEST(HistoryMerge, TheNewestRoundIsTheOneThatEndedLast) {
  // A round ended at B's moment in another zone, and one at A's moment again.
  const FinishedRound kBElsewhere = Won("2026-12-26T02:00:00-0500", {1, 1, 1, 1, 1});
  const FinishedRound kAAgain = Won("2026-12-25T21:14:13+0100", {5, 5, 5, 5, 5});
  const struct {
    std::vector<FinishedRound> rounds;
    int newest;  // its place in `rounds`; -1 for none
  } cases[] = {
      {{}, -1},
      {{kA, kB}, 1},
      {{kB, kA}, 0},               // an older round imported after
      {{kA, kB, kBElsewhere}, 2},  // the same moment: the later
      {{kA, kAAgain}, 1},
  };
  for (const auto& c : cases) {
    const FinishedRound* newest = history::NewestRound(c.rounds);
    EXPECT_EQ(newest, c.newest < 0 ? nullptr : &c.rounds[std::size_t(c.newest)])
        << c.rounds.size() << " rounds";
  }
}

}  // namespace
