// What the page's panel gets: the analysis of the last round, the statistics and the texts, as
// JSON.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/calendar.h"
#include "analysis/code_number.h"
#include "browser/analysis_json.h"
#include "history/statistics.h"
#include "tests/support/scored_round.h"

namespace browser {
namespace {

using analysis::Ending;
using analysis::FinishedRound;
using analysis::Level;
using test_support::ScoredRound;

TEST(AnalysisJson, TheRoundRowByRowTheStatisticsAndTheTexts) {
  // 12345 against 31524: Farbe 5, Pos 0, leaving the 44 orders that move every colour; no
  // guess leaves fewer than the 45 orders that keep one colour in its place.
  const FinishedRound round =
      ScoredRound(Level::Easy, Ending::Won, {3, 1, 5, 2, 4}, {{1, 2, 3, 4, 5}, {3, 1, 5, 2, 4}});
  const std::string json = AnalysisJson(&round, history::CountRounds(std::vector{round}));
  EXPECT_NE(json.find(R"("last":{"level":"LEICHT","ending":"gewonnen","code":"31524","easy":true,)"
                      R"("rows":[{"guess":"12345","farbe":5,"pos":0,"before":120,"after":44,)"
                      R"("wasPossible":true,"best":"12345","worst":45},)"
                      R"({"guess":"31524","farbe":5,"pos":5,"before":44,"after":1,)"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find(R"({"level":"LEICHT","finished":1,"won":1,"lost":0,"revealed":0,)"
                      R"("average":"2,0","fewest":2,"winsInRow":[0,1,0,0,0,0,0,0,0,0,0]})"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find(R"({"level":"SCHWER","finished":0,"won":0,"lost":0,"revealed":0,)"
                      R"("average":null,"fewest":null,)"),
            std::string::npos)
      << json;
  // Its code number and the text to share, each line ending in an escaped line feed.
  const std::string number = std::to_string(analysis::CodeNumber(Level::Easy, {3, 1, 5, 2, 4}));
  EXPECT_NE(
      json.find(R"("number":)" + number + R"(,"share":"BUNTER KNOBEL · LEICHT · 2/11 · Nr. )" +
                number + R"(\u000a○○○○○\u000a●●●●●\u000a"})"),
      std::string::npos)
      << json;
  // The texts, the quotes of one escaped.
  EXPECT_NE(json.find(R"("title":"AUSWERTUNG")"), std::string::npos);
  EXPECT_NE(json.find(R"(sagt \"Farbe\" nichts)"), std::string::npos) << json;

  const std::string none = AnalysisJson(nullptr, {});
  EXPECT_NE(none.find(R"("last":null)"), std::string::npos);
  EXPECT_NE(none.find(R"("noFinishedRound":"Noch keine Runde beendet.")"), std::string::npos);
}

// A round of the code of the day shows its date, and the panel the days played in a row.
TEST(AnalysisJson, ARoundOfTheDayShowsItsDateAndTheDaysInARow) {
  FinishedRound today = ScoredRound(
      Level::Hard, Ending::Revealed,
      analysis::CodeOfNumber(Level::Hard, analysis::DailyCodeNumber({2026, 12, 31})), {});
  today.daily = analysis::Date{2026, 12, 31};
  const std::string json = AnalysisJson(&today, history::CountRounds(std::vector{today}), 4);
  EXPECT_NE(json.find(R"("daily":"2026-12-31","number":)"), std::string::npos) << json;
  EXPECT_NE(json.find(R"(· Code des Tages 2026-12-31\u000a"})"), std::string::npos) << json;
  EXPECT_NE(json.find(R"("daysInARow":4})"), std::string::npos) << json;
  EXPECT_NE(json.find(R"("daysInARow":"Tage in Folge")"), std::string::npos) << json;
  EXPECT_NE(AnalysisJson(nullptr, {}).find(R"("daysInARow":null})"), std::string::npos);
}

// What a merge did, as the panel's Laden tells it.
TEST(MergeJson, TheRoundsAddedTheDuplicatesAndTheRefusedLines) {
  history::HistoryMerge merge;
  EXPECT_EQ(MergeJson(merge), R"({"added":0,"duplicates":0,"refused":0})");
  merge.added.resize(2);
  merge.duplicates = 13;
  merge.refused = 1;
  EXPECT_EQ(MergeJson(merge), R"({"added":2,"duplicates":13,"refused":1})");
}

}  // namespace
}  // namespace browser
