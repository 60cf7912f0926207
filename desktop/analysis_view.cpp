// The analysis view: the last finished round row by row and the statistics per level, drawn in
// the game's font and colours on a cover over the picture.
#include "desktop/analysis_view.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/share_text.h"
#include "analysis/texts.h"
#include "desktop/cover_text.h"
#include "history/split.h"
#include "platform/code_page_437.h"
#include "round/geometry.h"
#include "services/font.h"

namespace desktop {

namespace {

using analysis::kTexts;
using analysis::Level;
using platform::PictureCover;
using platform::Utf8ToCp437;

// Colour numbers that every palette of the game leaves as they are (0 is the board's setting).
constexpr std::uint8_t kGrey = 8, kWhite = 15, kYellow = 14;
constexpr CellColours kText{kWhite, kGrey};
constexpr CellColours kHeading{kYellow, kGrey};
// Each game colour 1…5 as its colour number, with the ink of the best contrast on it over both
// views (blue on green: 4.3 and 2.7 to 1, where white has 3.1 and 1.3); first the neutral cell of
// a key that is no colour (a guess may hold any digit the player typed).
constexpr std::array<CellColours, 6> kPegCells = {
    CellColours{kWhite, kGrey},  CellColours{kWhite, 1}, CellColours{1, 2},
    CellColours{kGrey, kYellow}, CellColours{kWhite, 4}, CellColours{kWhite, 5}};

// The panel fills the grid; its texts stand between columns 2 and 77.
constexpr int kLeft = 0, kRight = kCoverColumns - 1, kTop = 0, kBottom = kCoverRows - 1;
constexpr int kInside = 2, kWidth = kRight - 1 - kInside;

constexpr int kSummaryRow = 1, kNoteRow = 2, kShareRow = 4, kRoundTableRow = 5,
              kExplanationRow = 17, kStatisticsRow = 20, kWinsRow = 25;

void WriteCode(PictureCover& cover, int row, int column, const analysis::Code& code) {
  for (std::size_t i = 0; i < code.size(); ++i) {
    const char digit = char('0' + code[i]);
    WriteText(cover, row, column + int(i), std::string_view(&digit, 1),
              code[i] >= 1 && code[i] <= 5 ? kPegCells[std::size_t(code[i])] : kPegCells[0]);
  }
}

// The marks of a row as round as the font's letters: the font has none of its own.
constexpr services::Glyph kDisc = {0,    0,    0,    0,    0, 0x38, 0x7C, 0xFE,
                                   0xFE, 0xFE, 0x7C, 0x38, 0, 0,    0,    0};
constexpr services::Glyph kRing = {0,    0,    0,    0,    0, 0x38, 0x6C, 0xC6,
                                   0xC6, 0xC6, 0x6C, 0x38, 0, 0,    0,    0};
constexpr services::Glyph kDot = {0, 0, 0, 0, 0, 0, 0, 0, 0x18, 0, 0, 0, 0, 0, 0, 0};

void WriteMarks(PictureCover& cover, int row, int column, std::string_view utf8) {
  constexpr std::pair<std::string_view, const services::Glyph*> kGlyphs[] = {
      {analysis::kHitMark, &kDisc},
      {analysis::kColourOnlyMark, &kRing},
      {analysis::kMissMark, &kDot}};
  while (!utf8.empty()) {
    const auto* mark = std::find_if(std::begin(kGlyphs), std::end(kGlyphs),
                                    [&](const auto& g) { return utf8.starts_with(g.first); });
    if (mark == std::end(kGlyphs)) return;
    WriteGlyph(cover, row, column++, *mark->second, kText);
    utf8.remove_prefix(mark->first.size());
  }
}

// A cell of a table: a text (code page 437), a code in its colours, or a row's marks (UTF-8).
struct Cell {
  std::string text;
  std::optional<analysis::Code> code;
  std::string_view marks = {};
};

Cell TextCell(std::string_view utf8) {
  return {Utf8ToCp437(utf8), std::nullopt};
}

Cell NumberCell(int number) {
  return {std::to_string(number), std::nullopt};
}

// A table from `row` on: its heads, then a line per row, each column as wide as its widest cell
// and `gap` apart; the first column's cells are heads too. Cells stand at the right of their
// column, codes and marks at its left.
void WriteTable(PictureCover& cover, int row, const std::vector<Cell>& heads,
                const std::vector<std::vector<Cell>>& lines, int gap) {
  std::vector<int> widths;
  widths.reserve(heads.size());
  for (const Cell& head : heads) widths.push_back(int(head.text.size()));
  for (const auto& line : lines) {
    for (std::size_t i = 0; i < line.size(); ++i)
      widths[i] =
          std::max(widths[i], line[i].code || !line[i].marks.empty() ? rounds::kFields
                                                                     : int(line[i].text.size()));
  }
  auto writeLine = [&](int at, const std::vector<Cell>& cells, bool heads) {
    int x = kInside;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const Cell& cell = cells[i];
      const CellColours colours = heads || i == 0 ? kHeading : kText;
      if (cell.code)
        WriteCode(cover, at, x, *cell.code);
      else if (!cell.marks.empty())
        WriteMarks(cover, at, x, cell.marks);
      else if (i == 0 || heads)
        WriteText(cover, at, x, cell.text, colours);
      else
        WriteText(cover, at, x + widths[i] - int(cell.text.size()), cell.text, colours);
      x += widths[i] + gap;
    }
  };
  writeLine(row, heads, true);
  for (std::size_t i = 0; i < lines.size(); ++i) writeLine(row + 1 + int(i), lines[i], false);
}

// Writes a text from `row` on, broken at blanks into lines of the panel's width; the lines used.
int WriteWrapped(PictureCover& cover, int row, std::string_view utf8) {
  std::string text = Utf8ToCp437(utf8);
  int lines = 0;
  while (!text.empty()) {
    std::size_t end = text.size();
    if (int(end) > kWidth) {
      end = text.rfind(' ', std::size_t(kWidth));
      if (end == std::string::npos || end == 0) end = std::size_t(kWidth);
    }
    WriteText(cover, row + lines++, kInside, text.substr(0, end), kText);
    text.erase(0, std::min(text.size(), end + 1));
  }
  return lines;
}

// The frame's rows in code page 437: their left end, what fills them, their right end.
struct FrameRow {
  char left, fill, right;
};
constexpr FrameRow kTopRow{'\xC9', '\xCD', '\xBB'}, kInsideRow{'\xBA', ' ', '\xBA'},
    kBottomRow{'\xC8', '\xCD', '\xBC'};

void DrawFrame(PictureCover& cover) {
  for (int row = kTop; row <= kBottom; ++row) {
    const FrameRow& kind = row == kTop ? kTopRow : row == kBottom ? kBottomRow : kInsideRow;
    std::string line(std::size_t(kRight - kLeft + 1), kind.fill);
    line.front() = kind.left;
    line.back() = kind.right;
    WriteText(cover, row, kLeft, line, kText);
  }
}

// A text set into the frame's line, centred.
void WriteOnFrame(PictureCover& cover, int row, std::string_view utf8, CellColours colours) {
  const std::string text = " " + Utf8ToCp437(utf8) + " ";
  WriteText(cover, row, (kLeft + kRight + 1 - int(text.size())) / 2, text, colours);
}

void DrawRound(PictureCover& cover, const analysis::FinishedRound& round) {
  const std::string summary =
      std::string(kTexts.lastRound) + " " + std::string(analysis::LevelText(round.level)) + ", " +
      std::string(analysis::EndingText(round.ending)) + ", " + std::string(kTexts.code) + " ";
  WriteUtf8(cover, kSummaryRow, kInside, summary, kText);
  WriteCode(cover, kSummaryRow, kInside + int(Utf8ToCp437(summary).size()), round.code);
  if (round.level == Level::Easy) WriteWrapped(cover, kNoteRow, kTexts.easyColourNote);

  // What Alt+T copies: its first line here, its lines of marks beside the rows they stand for.
  const std::string shared = analysis::ShareText(round);
  std::string_view sharedLines = shared;  // cut off line by line: the title's, then a row's each
  const std::string key = std::string(kTexts.shareKey) + " ";
  WriteUtf8(cover, kShareRow, kInside, key, kText);
  WriteUtf8(cover, kShareRow, kInside + int(Utf8ToCp437(key).size()),
            history::CutPart(sharedLines, '\n'), kHeading);

  const std::vector<Cell> heads = {TextCell(kTexts.row),           TextCell(kTexts.guess),
                                   TextCell(kTexts.farbe),         TextCell(kTexts.pos),
                                   TextCell(kTexts.marks),         TextCell(kTexts.possibleBefore),
                                   TextCell(kTexts.possibleAfter), TextCell(kTexts.wasPossible),
                                   TextCell(kTexts.bestGuess),     TextCell(kTexts.bestWorst)};
  std::vector<std::vector<Cell>> lines;
  const auto analysed = analysis::AnalyseRound(round.level, round.rows);
  for (std::size_t i = 0; i < analysed.size(); ++i) {
    const analysis::RowAnalysis& a = analysed[i];
    lines.push_back({NumberCell(int(i) + 1), Cell{"", a.row.guess}, NumberCell(a.row.score.colour),
                     NumberCell(a.row.score.position),
                     Cell{"", std::nullopt, history::CutPart(sharedLines, '\n')},
                     NumberCell(a.possibleBefore), NumberCell(a.possibleAfter),
                     TextCell(a.wasPossible ? kTexts.yes : kTexts.no), Cell{"", a.best.guess},
                     NumberCell(a.best.worst)});
  }
  WriteTable(cover, kRoundTableRow, heads, lines, 1);
  WriteUtf8(cover, kExplanationRow, kInside, kTexts.possibleExplained, kText);
  WriteUtf8(cover, kExplanationRow + 1, kInside, kTexts.bestExplained, kText);
}

void DrawStatistics(PictureCover& cover, const history::Statistics& statistics) {
  WriteUtf8(cover, kStatisticsRow, kInside, kTexts.statistics, kHeading);
  const std::vector<Cell> heads = {TextCell(kTexts.level),        TextCell(kTexts.finished),
                                   TextCell(kTexts.won),          TextCell(kTexts.lost),
                                   TextCell(kTexts.revealed),     TextCell(kTexts.averageWonRows),
                                   TextCell(kTexts.fewestWonRows)};
  std::vector<Cell> winHeads = {TextCell(kTexts.level)};
  for (int n = 1; n <= rounds::kRows; ++n) winHeads.push_back(NumberCell(n));
  std::vector<std::vector<Cell>> lines, winLines;
  for (const Level level : {Level::Easy, Level::Hard}) {
    const history::LevelStatistics& s = statistics.Of(level);
    const bool won = s.won > 0;
    lines.push_back({TextCell(analysis::LevelText(level)), NumberCell(s.finished),
                     NumberCell(s.won), NumberCell(s.lost), NumberCell(s.revealed),
                     Cell{won ? analysis::DecimalText(s.averageWonRows) : "-", std::nullopt},
                     Cell{won ? std::to_string(s.fewestWonRows) : "-", std::nullopt}});
    std::vector<Cell> wins = {TextCell(analysis::LevelText(level))};
    for (int count : s.winsInRow) wins.push_back(NumberCell(count));
    winLines.push_back(std::move(wins));
  }
  WriteTable(cover, kStatisticsRow + 1, heads, lines, 1);
  WriteUtf8(cover, kWinsRow, kInside, kTexts.winsInRow, kHeading);
  WriteTable(cover, kWinsRow + 1, winHeads, winLines, 1);
}

}  // namespace

void DrawAnalysisView(PictureCover& cover, const analysis::FinishedRound* last,
                      const history::Statistics& statistics) {
  DrawFrame(cover);
  WriteOnFrame(cover, kTop, kTexts.title, kHeading);
  WriteOnFrame(cover, kBottom, kTexts.hide, kText);
  if (last == nullptr) {
    WriteUtf8(cover, kSummaryRow, kInside, kTexts.noFinishedRound, kText);
    return;
  }
  DrawRound(cover, *last);
  DrawStatistics(cover, statistics);
}

}  // namespace desktop
