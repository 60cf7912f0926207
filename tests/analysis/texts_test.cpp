// The analysis' texts in the chosen language: the statistics' table as --stats prints it (its
// numbers in the one form a program reads) and the shared text of a round, in English.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/share_text.h"
#include "analysis/statistics.h"
#include "analysis/texts.h"
#include "services/text.h"
#include "tests/support/scored_round.h"

namespace {

using analysis::Level;
using analysis::Outcome;
using test_support::ScoredRound;

// Runs the statistics table and the shared text with English chosen and checks that words change
// while numbers and marks do not. The chosen language outlives a single test, so the fixture sets
// it before each one and puts language 0, the German one, back afterwards.
class InEnglish : public testing::Test {
 protected:
  void SetUp() override { services::ChooseLanguage(*services::LanguageOf("en")); }
  void TearDown() override { services::ChooseLanguage(0); }
};

TEST_F(InEnglish, TheStatisticsTableHasEnglishHeadsAndLevelsAndTheSameNumbers) {
  // Two easy wins, in four rows and in three: the average is 7 / 2 = 3.50 and the fewest 3.
  const std::vector<analysis::FinishedRound> rounds = {
      ScoredRound(Level::Easy, Outcome::Won, {3, 1, 5, 2, 4},
                  {{1, 2, 3, 4, 5}, {2, 1, 4, 5, 3}, {3, 1, 5, 4, 2}, {3, 1, 5, 2, 4}}),
      ScoredRound(Level::Easy, Outcome::Won, {3, 1, 5, 2, 4},
                  {{1, 2, 3, 4, 5}, {3, 1, 5, 4, 2}, {3, 1, 5, 2, 4}})};
  const std::string table = analysis::StatisticsTable(analysis::CountRounds(rounds));
  EXPECT_TRUE(table.starts_with("Level\tRounds\twon\tlost\trevealed\tAverage rows\tFewest rows\t"))
      << table;
  // The leading line feed ties the match to the start of a table line.
  EXPECT_NE(table.find("\nEASY\t2\t2\t0\t0\t3.50\t3\t"), std::string::npos) << table;
  EXPECT_NE(table.find("\nHARD\t0\t"), std::string::npos) << table;
  // Switching within the test shows the same rounds in German: the level's name changes, the
  // average keeps its decimal point.
  services::ChooseLanguage(0);
  EXPECT_NE(analysis::StatisticsTable(analysis::CountRounds(rounds))
                .find("\nLEICHT\t2\t2\t0\t0\t3.50\t3\t"),
            std::string::npos);
}

TEST_F(InEnglish, TheSharedTextNamesLevelAndNumberInEnglishAndKeepsItsMarks) {
  const auto round = ScoredRound(Level::Hard, Outcome::Lost, {2, 2, 3, 3, 4},
                                 std::vector<analysis::Code>(11, analysis::Code{1, 1, 1, 1, 1}));
  const std::string text = analysis::ShareText(round);
  EXPECT_TRUE(text.starts_with("BUNTER KNOBEL · HARD · X/11 · No. ")) << text;
  // Line feeds on both sides make this a complete row of marks.
  EXPECT_NE(text.find("\n·····\n"), std::string::npos) << text;
}

}  // namespace
