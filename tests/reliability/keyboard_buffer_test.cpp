// Keys typed ahead survive fields, rows and endings in order, up to the buffer's fifteen keys;
// the sixteenth is dropped, and a zone's key replaces whatever was typed ahead.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "round/geometry.h"
#include "tools/sim_runner.h"

namespace {
using rounds::GuessFieldX;
using rounds::GuessRowY;
using rounds::LeftFieldX;

// The key whose peg shows colour n, at n; '.' for colours no peg has.
constexpr std::string_view kKeyOfColour = ".12.45........3.";

// The five fields from `x(1)…x(5)` at `y` as the keys that draw their pegs; '.' for no peg.
template <typename FieldX>
std::string Pegs(const platform::Display& display, FieldX x, int y) {
  std::string keys;
  for (int field = 1; field <= rounds::kFields; ++field) {
    // The middle of a field is the peg's own colour, or the background of an empty square.
    keys += kKeyOfColour[display.Pixel(x(field) + 16, y + 16)];
  }
  return keys;
}

// Guess rows from row 1 on, separated by blanks, as far as `rows` reaches.
std::string GuessRows(const platform::Display& display, int rows) {
  std::string text;
  for (int row = 1; row <= rows; ++row) {
    text += (row > 1 ? " " : "") + Pegs(display, GuessFieldX, GuessRowY(row));
  }
  return text;
}

std::string LastPrint(const platform::sim::SimPlatform& sim) {
  for (auto row = sim.Events().rbegin(); row != sim.Events().rend(); ++row) {
    if (row->event.starts_with("print ")) return row->event;
  }
  return {};
}

// The easy code of a game started with F2 half a second after 10:00:00 is 31542. The rows typed
// ahead differ from each other and miss the code, so a key lost or moved shows in the pegs.
constexpr const char* kRowOne = "clock 36000\nwait 0.5\nkey F2\nwait 3\ntype 12345\n";

struct RowCase {
  const char* name;
  std::string script;  // ends with `snap board.png`
  const char* rows;    // guess rows 1… as their keys
  const char* entry;   // the entry row
  int field;           // the field the entry waits for
};

void PrintTo(const RowCase& c, std::ostream* out) {
  *out << c.name;
}

class TypedAheadIntoRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(TypedAheadIntoRows, FillTheNextFieldsInOrder) {
  const RowCase& c = GetParam();
  const tools::SimRun run = tools::RunScript(platform::sim::ParseScript(c.script));
  const platform::Display& board = run.platform->Snapshots().at("board.png");
  const int rows = int(std::ranges::count(std::string_view(c.rows), ' ')) + 1;
  EXPECT_EQ(GuessRows(board, rows), c.rows);
  EXPECT_EQ(Pegs(board, LeftFieldX, rounds::kEntryRowY), c.entry);
  EXPECT_EQ(LastPrint(*run.platform),
            "print 25 5 Welche Farbe für Feld " + std::to_string(c.field) + " ?");
}

const RowCase kRowCases[] = {
    {"FifteenDuringAnEvaluation",
     std::string(kRowOne) + "wait 0.5\ntype 213452314523415\nwait 30\nsnap board.png\n",
     "12345 21345 23145 23415 .....", ".....", 1},
    {"FifteenDuringTheBoardsOpening",
     "clock 36000\nwait 0.5\nkey F2\nwait 0.1\ntype 213452314523415\nwait 30\nsnap board.png\n",
     "21345 23145 23415 .....", ".....", 1},
    // The sixteenth key is dropped; a key typed once the buffer has room again is taken.
    {"TheSixteenthIsDropped",
     std::string(kRowOne) + "wait 0.5\ntype 2134523145234155\nwait 30\ntype 4\nwait 1\n"
                            "snap board.png\n",
     "12345 21345 23145 23415 .....", "4....", 2},
    // Typed during a reveal's pauses: the menu takes F2, the new round the digits.
    {"FifteenAcrossARevealIntoTheNextRound",
     std::string(kRowOne) + "wait 4\nkey F10\nwait 1\nkey F2\ntype 21345231452341\nwait 30\n"
                            "snap board.png\n",
     "21345 23145 .....", "2341.", 5},
    // A held peg repeats its key; keys typed while the repeat waits are replaced by it.
    {"AZonesKeyReplacesTypedAheadKeys",
     "clock 36000\nwait 0.5\nkey F2\nwait 3\nmove 90 420\ndown\nwait 0.11\ntype 44\nwait 0.35\n"
     "up\nwait 0.2\ntype 135\nwait 5\nsnap board.png\n",
     "22135 .....", ".....", 1},
};

INSTANTIATE_TEST_SUITE_P(Keyboard, TypedAheadIntoRows, ::testing::ValuesIn(kRowCases),
                         [](const auto& info) { return std::string(info.param.name); });

// What the program printed after the menu was last drawn in full.
std::vector<std::string> PrintsAfterTheMenu(const platform::sim::SimPlatform& sim) {
  std::vector<std::string> prints;
  for (const platform::sim::EventRow& row : sim.Events()) {
    if (row.event == "print 29 33 <ESC> ENDE") {
      prints.clear();
    } else if (row.event.starts_with("print ")) {
      prints.push_back(row.event);
    }
  }
  return prints;
}

struct EndingCase {
  const char* name;
  std::string script;
  const char* page;  // how the first print after the menu begins; empty: none
};

void PrintTo(const EndingCase& c, std::ostream* out) {
  *out << c.name;
}

class TypedAheadThroughAnEnding : public ::testing::TestWithParam<EndingCase> {};

TEST_P(TypedAheadThroughAnEnding, ReachesTheMenu) {
  const EndingCase& c = GetParam();
  const tools::SimRun run = tools::RunScript(platform::sim::ParseScript(c.script));
  const std::vector<std::string> prints = PrintsAfterTheMenu(*run.platform);
  if (std::string(c.page).empty()) {
    EXPECT_TRUE(prints.empty()) << prints.front();
  } else {
    ASSERT_FALSE(prints.empty());
    EXPECT_TRUE(prints.front().starts_with(c.page)) << prints.front();
  }
  EXPECT_FALSE(run.programEnded);
}

// The help page begins with a rule in text row 5, the credits page with one in row 10.
constexpr const char* kHelpPage = "print 5 15 ─";
constexpr const char* kCreditsPage = "print 10 15 ─";

std::string ElevenMisses() {
  std::string script = "clock 36000\nwait 0.5\nkey F2\nwait 3\n";
  for (const char* row : {"12345", "11111", "22222", "33333", "44444", "55555", "54321", "13542",
                          "31524", "21543", "31545"}) {
    script += std::string("type ") + row + "\nwait 3.5\n";
  }
  return script;
}

const EndingCase kEndingCases[] = {
    {"DuringTheRevealOfTheBoard",
     std::string(kRowOne) + "wait 4\nkey F10\nwait 2\nkey F1\nwait 9\n", kHelpPage},
    {"DuringTheWin", "clock 36000\nwait 0.5\nkey F2\nwait 3\ntype 31542\nwait 4\nkey F5\nwait 9\n",
     kCreditsPage},
    {"DuringTheLoss", ElevenMisses() + "wait 1\nkey F1\nwait 9\n", kHelpPage},
    // Fourteen keys the menu ignores, then F1: the fifteenth key still fits.
    {"FifteenthKeyDuringARevealFromTheMenu",
     "wait 0.5\nkey F10\nwait 1\ntype xxxxxxxxxxxxxx\nkey F1\nwait 9\n", kHelpPage},
    {"SixteenthKeyDuringARevealFromTheMenu",
     "wait 0.5\nkey F10\nwait 1\ntype xxxxxxxxxxxxxxx\nkey F1\nwait 9\n", ""},
};

INSTANTIATE_TEST_SUITE_P(Keyboard, TypedAheadThroughAnEnding, ::testing::ValuesIn(kEndingCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
