// The shared text of a round, for each way a round ends, against the rows the round left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/code_number.h"
#include "analysis/share_text.h"
#include "tests/support/scored_round.h"

namespace {

using analysis::Code;
using analysis::Ending;
using analysis::FinishedRound;
using analysis::Level;
using analysis::ScoredRow;
using test_support::ScoredRound;

// Builds finished rounds with ScoredRound and holds ShareText's output against text put together
// here. The first test compares whole texts, the second derives each row's marks from its counts
// and looks for leaked digits, and the third reads the code number back out of the text. The
// expected number comes from CodeNumber, so these tests check where it stands and not how it is
// made.
std::string Number(const FinishedRound& round) {
  return std::to_string(analysis::CodeNumber(round.level, round.code));
}

TEST(ShareText, ShowsEachKindOfRoundByItsMarks) {
  // The code of the lost round, 22334, has no 1, so each of these rows scores nothing and shows
  // five dots.
  const std::vector<Code> elevenMisses(11, Code{1, 1, 1, 1, 1});
  // The marks stand sorted and do not tell which place was right: 51111 against 55512 agrees in
  // places 1 and 4 and has four colours in all, which gives ●●○○·.
  const struct {
    const char* name;
    FinishedRound round;
    std::string firstLine;  // before its code number
    std::vector<std::string> rows;
  } cases[] = {
      {"a win on SCHWER",
       ScoredRound(Level::Hard, Ending::Won, {3, 1, 5, 2, 4},
                   {{3, 1, 1, 5, 5}, {3, 4, 4, 4, 4}, {3, 1, 4, 5, 2}, {3, 1, 5, 2, 4}}),
       "BUNTER KNOBEL · SCHWER · 4/11 · Nr. ",
       {"●●○··", "●●···", "●●○○○", "●●●●●"}},
      {"a loss", ScoredRound(Level::Hard, Ending::Lost, {2, 2, 3, 3, 4}, elevenMisses),
       "BUNTER KNOBEL · SCHWER · X/11 · Nr. ", std::vector<std::string>(11, "·····")},
      {"a code revealed after two rows",
       ScoredRound(Level::Hard, Ending::Revealed, {5, 5, 5, 1, 2},
                   {{5, 1, 1, 1, 1}, {1, 2, 5, 5, 5}}),
       "BUNTER KNOBEL · SCHWER · aufgedeckt · Nr. ",
       {"●●○○·", "●○○○○"}},
      {"a code revealed before any row",
       ScoredRound(Level::Easy, Ending::Revealed, {1, 2, 3, 4, 5}, {}),
       "BUNTER KNOBEL · LEICHT · aufgedeckt · Nr. ",
       {}},
      {"a win on LEICHT",
       ScoredRound(Level::Easy, Ending::Won, {2, 4, 1, 5, 3}, {{1, 2, 3, 4, 5}, {2, 4, 1, 5, 3}}),
       "BUNTER KNOBEL · LEICHT · 2/11 · Nr. ",
       {"○○○○○", "●●●●●"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Every line ends in a line feed, the last one too; a round without rows is the first line
    // alone.
    std::string expected = c.firstLine + Number(c.round) + "\n";
    for (const std::string& row : c.rows) expected += row + "\n";
    EXPECT_EQ(analysis::ShareText(c.round), expected);
  }
}

// The marks of each row follow its counts: as many ● as "Pos", ○ for the rest of "Farbe".
TEST(ShareText, EveryRowCountsAsItWasScored) {
  const FinishedRound round = ScoredRound(Level::Hard, Ending::Lost, {1, 1, 2, 2, 3},
                                          {{1, 2, 3, 4, 5},
                                           {2, 1, 1, 1, 1},
                                           {1, 1, 2, 2, 4},
                                           {3, 3, 3, 3, 3},
                                           {4, 4, 4, 4, 4},
                                           {1, 1, 1, 1, 1},
                                           {2, 2, 1, 1, 3},
                                           {1, 1, 2, 3, 2},
                                           {5, 1, 2, 2, 3},
                                           {1, 1, 2, 2, 5},
                                           {3, 2, 2, 1, 1}});
  const std::string text = analysis::ShareText(round);
  std::vector<std::string> lines;
  // Only text closed by a line feed becomes a line, so a last row without one would make the count
  // below too small.
  for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
       start = end + 1)
    lines.push_back(text.substr(start, end - start));
  // One heading line and one line per row; it also guards the access to lines[i + 1].
  ASSERT_EQ(lines.size(), round.rows.size() + 1);
  for (std::size_t i = 0; i < round.rows.size(); ++i) {
    const ScoredRow& row = round.rows[i];
    std::string expected;
    // The three loops share one scale from 0 to 5 and together write five marks, given position <=
    // colour <= 5. Colour 4 and position 1 give ●○○○·.
    for (int n = 0; n < row.score.position; ++n) expected += "●";
    for (int n = row.score.position; n < row.score.colour; ++n) expected += "○";
    for (int n = row.score.colour; n < 5; ++n) expected += "·";
    EXPECT_EQ(lines[i + 1], expected) << "row " << i + 1;
    // A shared text must not give away the guesses; the check after the loop looks for the code in
    // the whole text, its number included.
    EXPECT_EQ(lines[i + 1].find(analysis::CodeText(row.guess)), std::string::npos);
  }
  EXPECT_EQ(text.find(analysis::CodeText(round.code)), std::string::npos);
}

// The number in the text gives the round's code back on its level.
TEST(ShareText, ItsNumberMakesTheRoundsCode) {
  for (const Level level : {Level::Easy, Level::Hard}) {
    // The code has to belong to its level: an order of the five colours on easy, while hard may
    // repeat them.
    const Code code = level == Level::Easy ? Code{5, 3, 1, 4, 2} : Code{4, 4, 1, 5, 1};
    const std::string text = analysis::ShareText(ScoredRound(level, Ending::Revealed, code, {}));
    const std::size_t at = text.find("Nr. ") + 4;
    // Cut just before the line feed, because ReadCodeNumber refuses anything besides the six
    // digits.
    const auto number = analysis::ReadCodeNumber(text.substr(at, text.find('\n') - at));
    ASSERT_TRUE(number) << text;
    EXPECT_EQ(analysis::CodeOfNumber(level, *number), code);
  }
}

}  // namespace
