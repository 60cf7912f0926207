// The analysis view as the desktop draws it: golden pictures of a few finished rounds, which a
// person has looked at, and the cells that the rounds' facts decide, checked one by one.
#include "desktop/analysis_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "analysis/code_number.h"
#include "desktop/cover_text.h"
#include "platform/code_page_437.h"
#include "round/score.h"
#include "services/font.h"
#include "services/text.h"
#include "tests/support/golden.h"
#include "tests/support/scored_round.h"

namespace desktop {
namespace {

using analysis::Code;
using analysis::FinishedRound;
using analysis::Level;
using analysis::Outcome;
using test_support::ScoredRound;

const FinishedRound kEasyWin =
    ScoredRound(Level::Easy, Outcome::Won, {3, 1, 5, 2, 4},
                {{1, 2, 3, 4, 5}, {2, 1, 4, 5, 3}, {3, 1, 5, 4, 2}, {3, 1, 5, 2, 4}});
const FinishedRound kHardLoss = ScoredRound(Level::Hard, Outcome::Lost, {5, 5, 4, 3, 2},
                                            {{1, 1, 2, 2, 3},
                                             {1, 2, 3, 4, 5},
                                             {3, 3, 3, 3, 3},
                                             {4, 4, 4, 4, 4},
                                             {5, 5, 5, 5, 5},
                                             {5, 5, 4, 4, 3},
                                             {5, 5, 3, 4, 2},
                                             {5, 4, 4, 3, 2},
                                             {1, 5, 4, 3, 2},
                                             {5, 5, 4, 3, 1},
                                             {5, 5, 4, 2, 2}});
const FinishedRound kHardReveal =
    ScoredRound(Level::Hard, Outcome::Revealed, {1, 1, 2, 2, 3}, {{1, 2, 3, 4, 5}});
const FinishedRound kHardWin = ScoredRound(Level::Hard, Outcome::Won, {1, 1, 2, 2, 3},
                                           {{1, 2, 3, 4, 5}, {1, 1, 3, 3, 2}, {1, 1, 2, 2, 3}});
// A guess may hold any digit the player typed, 7 and 8 among them.
const FinishedRound kOtherKeys =
    ScoredRound(Level::Hard, Outcome::Revealed, {1, 1, 2, 2, 3}, {{7, 1, 8, 2, 3}});

std::unique_ptr<platform::Display> ViewPicture(const FinishedRound* last,
                                               const std::vector<FinishedRound>& finished) {
  platform::PictureCover cover;
  DrawAnalysisView(cover, last, analysis::CountRounds(finished));
  auto display = std::make_unique<platform::Display>();
  display->mode = platform::Display::Mode::Graphics;
  display->pixels = cover.pixels;
  return display;
}

// What is wrong with cell (row, column) of `display` as showing `cp437` from there in the
// game's font, `ink` on `paper`.
std::string CellsProblem(const platform::Display& display, int row, int column,
                         std::string_view cp437, CellColours colours) {
  for (std::size_t i = 0; i < cp437.size(); ++i) {
    const services::Glyph& glyph = services::GlyphOf(static_cast<std::uint8_t>(cp437[i]));
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 8; ++x) {
        const bool set = (glyph[std::size_t(y)] >> (7 - x)) & 1;
        const int px = (column + int(i)) * 8 + x, py = row * 16 + y;
        if (display.Pixel(px, py) != (set ? colours.ink : colours.paper))
          return "cell " + std::to_string(row) + "," + std::to_string(column + int(i)) +
                 " is not '" + std::string(1, cp437[i]) + "' in its colours";
      }
    }
  }
  return "";
}

constexpr CellColours kText{15, 8}, kHeading{14, 8};

// The marks of the five cells from (row, column), told apart by two pixels of the cell's middle
// line: a disc ('*') covers both its edge and its centre, a ring ('o') its edge alone, a dot ('.')
// its centre alone; '?' for anything else.
std::string MarksAt(const platform::Display& display, int row, int column) {
  std::string marks;
  for (int i = 0; i < 5; ++i) {
    const int x = (column + i) * 8, y = row * 16 + 8;
    const bool edge = display.Pixel(x, y) == kText.ink,
               centre = display.Pixel(x + 3, y) == kText.ink;
    marks += edge && centre ? '*' : edge ? 'o' : centre ? '.' : '?';
  }
  return marks;
}

struct Case {
  const char* golden;
  const FinishedRound* last;
  std::vector<FinishedRound> finished;
};

TEST(AnalysisView, EachRoundAsItsGoldenCoveringThePictureWhole) {
  const Case cases[] = {
      {"analysis_view/no_round", nullptr, {}},
      {"analysis_view/easy_win", &kEasyWin, {kHardReveal, kEasyWin}},
      {"analysis_view/hard_loss", &kHardLoss, {kEasyWin, kHardReveal, kEasyWin, kHardLoss}},
      {"analysis_view/hard_reveal", &kHardReveal, {kHardReveal}},
      {"analysis_view/hard_win", &kHardWin, {kHardLoss, kHardWin}},
      {"analysis_view/other_keys", &kOtherKeys, {kOtherKeys}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    const auto picture = ViewPicture(c.last, c.finished);
    EXPECT_EQ(
        std::count(picture->pixels.begin(), picture->pixels.end(), platform::PictureCover::kClear),
        0);
    test_support::ExpectMatchesGolden(*picture, c.golden);
    // The frame's corners, and the title set into its top line.
    EXPECT_EQ(CellsProblem(*picture, 0, 0, "\xC9\xCD", kText), "");
    EXPECT_EQ(CellsProblem(*picture, 29, 78, "\xCD\xBC", kText), "");
    EXPECT_EQ(CellsProblem(*picture, 0, 34, " AUSWERTUNG ", kHeading), "");
  }
}

// In English: the same layout by the same rules, the texts and the columns' widths as English
// gives them.
TEST(AnalysisView, InEnglishAsItsGolden) {
  services::ChooseLanguage(*services::LanguageOf("en"));
  const auto picture = ViewPicture(&kHardLoss, {kEasyWin, kHardReveal, kEasyWin, kHardLoss});
  services::ChooseLanguage(0);
  test_support::ExpectMatchesGolden(*picture, "analysis_view/hard_loss_english");
  EXPECT_EQ(CellsProblem(*picture, 0, 35, " ANALYSIS ", kHeading), "");
  EXPECT_EQ(CellsProblem(*picture, 1, 2, "Last round: HARD, lost, Code ", kText), "");
}

TEST(AnalysisView, TheRowsCellsAreTheRoundsFacts) {
  const auto picture = ViewPicture(&kEasyWin, {kEasyWin});
  // The summary, with the code in its colours: 3 yellow, 1 blue, 5 magenta, 2 green, 4 red.
  EXPECT_EQ(CellsProblem(*picture, 1, 2, "Letzte Runde: LEICHT, gewonnen, Code ", kText), "");
  const CellColours code[] = {{8, 14}, {15, 1}, {15, 5}, {1, 2}, {15, 4}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(CellsProblem(*picture, 1, 39 + i, std::string(1, "31524"[i]), code[i]), "") << i;
  }
  // The note on LEICHT, broken at a blank into two lines.
  EXPECT_EQ(CellsProblem(*picture, 2, 2, "Auf LEICHT sagt \"Farbe\" nichts", kText), "");
  EXPECT_EQ(CellsProblem(*picture, 3, 2, "vor.", kText), "");
  // What Alt+T copies: its first line, with the round's number but not its code.
  EXPECT_EQ(CellsProblem(*picture, 4, 2, "Teilen (ALT+T kopiert): ", kText), "");
  EXPECT_EQ(CellsProblem(*picture, 4, 26,
                         "BUNTER KNOBEL \xFA LEICHT \xFA 4/11 \xFA Nr. " +
                             std::to_string(analysis::CodeNumber(Level::Easy, kEasyWin.code)),
                         kHeading),
            "");
  // Row 1 of the table: 12345 scores Farbe 5 and Pos 0 against 31524, which leaves 44 of the
  // 120 orders, the derangements of the guess.
  EXPECT_EQ(CellsProblem(*picture, 5, 2, "Reihe Versuch Farbe Pos Teilen vorher nachher", kHeading),
            "");
  EXPECT_EQ(CellsProblem(*picture, 6, 2, "1", kHeading), "");
  EXPECT_EQ(CellsProblem(*picture, 6, 16, "    5   0", kText), "");
  EXPECT_EQ(MarksAt(*picture, 6, 26), "ooooo");
  EXPECT_EQ(CellsProblem(*picture, 6, 31, "     120      44", kText), "");
  // Row 3 has three in place; the last row is the code itself, one of the 2 codes left, and only
  // it after it.
  EXPECT_EQ(MarksAt(*picture, 8, 26), "***oo");
  EXPECT_EQ(CellsProblem(*picture, 9, 2, "4", kHeading), "");
  EXPECT_EQ(CellsProblem(*picture, 9, 16, "    5   5", kText), "");
  EXPECT_EQ(MarksAt(*picture, 9, 26), "*****");
  EXPECT_EQ(CellsProblem(*picture, 9, 31, "       2       1", kText), "");
  EXPECT_EQ(CellsProblem(*picture, 10, 2, "     ", kText), "");
  // The statistics of that one round: on LEICHT, finished, won, none lost or revealed, in row 4.
  EXPECT_EQ(CellsProblem(*picture, 22, 2, "LEICHT", kHeading), "");
  EXPECT_EQ(CellsProblem(*picture, 22, 9, "     1        1        0          0", kText), "");
  EXPECT_EQ(CellsProblem(*picture, 28, 2, "SCHWER", kHeading), "");
  EXPECT_EQ(CellsProblem(*picture, 27, 9, "0 0 0 1 0 0 0 0 0  0  0", kText), "");
}

// A loss's eleven rows, each beside its marks: as many discs as Pos, rings for the rest of Farbe.
TEST(AnalysisView, EachRowsMarksStandBesideIt) {
  const auto picture = ViewPicture(&kHardLoss, {kHardLoss});
  EXPECT_EQ(
      CellsProblem(*picture, 4, 26, "BUNTER KNOBEL \xFA SCHWER \xFA X/11 \xFA Nr. ", kHeading), "");
  for (std::size_t i = 0; i < kHardLoss.rows.size(); ++i) {
    const analysis::Row& row = kHardLoss.rows[i];
    const std::string expected = std::string(std::size_t(row.pos), '*') +
                                 std::string(std::size_t(row.farbe - row.pos), 'o') +
                                 std::string(std::size_t(5 - row.farbe), '.');
    EXPECT_EQ(MarksAt(*picture, 6 + int(i), 26), expected) << "row " << i + 1;
  }
}

TEST(AnalysisView, KeysThatAreNoColourStandInTheNeutralCell) {
  const auto picture = ViewPicture(&kOtherKeys, {kOtherKeys});
  // Row 1's guess 71823: 7 and 8 white on grey as the text is, the colours in theirs.
  const CellColours guess[] = {kText, {15, 1}, kText, {1, 2}, {8, 14}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(CellsProblem(*picture, 6, 8 + i, std::string(1, "71823"[i]), guess[i]), "") << i;
  }
}

}  // namespace
}  // namespace desktop
