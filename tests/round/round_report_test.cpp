// Which rounds the game reports as finished, with what ending, code and rows: scripts of the
// headless runner, each ending its round in another way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "tools/sim_runner.h"

namespace {

using rounds::Ending;
using rounds::Level;

// The ten misses of the scenario win_in_row_11 against the easy code 31542, each scored.
const std::string kTenMisses =
    "type 12345\nwait 3.5\ntype 11111\nwait 3.5\ntype 22222\nwait 3.5\ntype 33333\nwait 3.5\n"
    "type 44444\nwait 3.5\ntype 55555\nwait 3.5\ntype 54321\nwait 3.5\ntype 13542\nwait 3.5\n"
    "type 31524\nwait 3.5\ntype 21543\nwait 3.5\n";
// The fixed clock makes the easy code 31542 in each script that starts with this. The last wait
// lets the board open before anything is typed.
const std::string kEasyBoard = "clock 36000\nwait 0.5\nkey F2\nwait 3\n";

struct Reported {
  Level level;
  Ending ending;
  // Empty where the test does not compare the code, as for the hard rounds.
  std::string code;
  int rows;
};

struct Case {
  const char* name;
  std::string script;
  // In the order they finished. An empty list expects no report at all, as after Escape or a break
  // in the middle of a round.
  std::vector<Reported> rounds;
};

TEST(RoundReport, ReportsEachRoundWhoseCodeIsShown) {
  // A round is reported once, with the ending it reached first: F10 during the win's tones or in
  // the pause after the last miss adds no Revealed. A reveal counts the rows already scored, so it
  // reports 0 when it comes before the first guess.
  const Case cases[] = {
      {"win in row 1",
       kEasyBoard + "type 31542\nwait 8\n",
       {{Level::Easy, Ending::Won, "31542", 1}}},
      {"F10 in the win's tones",
       kEasyBoard + "type 31542\nwait 3\nkey F10\nwait 8\n",
       {{Level::Easy, Ending::Won, "31542", 1}}},
      {"miss in row 11",
       kEasyBoard + kTenMisses + "type 31545\nwait 8\n",
       {{Level::Easy, Ending::Lost, "31542", 11}}},
      {"F10 in the pause after the last miss",
       kEasyBoard + kTenMisses + "type 31545\nwait 2\nkey F10\nwait 8\n",
       {{Level::Easy, Ending::Lost, "31542", 11}}},
      {"F10 at the prompt after two rows",
       kEasyBoard + "type 12345\nwait 3.5\ntype 11111\nwait 3.5\nkey F10\nwait 8\n",
       {{Level::Easy, Ending::Revealed, "31542", 2}}},
      {"F10 in the board's opening",
       "clock 36000\nwait 0.5\nkey F3\nwait 0.5\nkey F10\nwait 8\n",
       {{Level::Hard, Ending::Revealed, "", 0}}},
      {"the solution button",
       kEasyBoard + "type 12345\nwait 3.5\nclick 80 70\nwait 8\n",
       {{Level::Easy, Ending::Revealed, "31542", 1}}},
      // The reveal in the level's tone shows the first round's code: the second never had one.
      {"F10 before the code is made",
       kEasyBoard + "key F10\nwait 6.5\nkey F3\nwait 0.01\nkey F10\nwait 8\n",
       {{Level::Easy, Ending::Revealed, "31542", 0}}},
      {"F10 in the menu before any round", "wait 0.5\nkey F10\nwait 8\n", {}},
      {"Escape at the prompt", kEasyBoard + "type 12345\nwait 3.5\nkey ESC\nwait 3\n", {}},
      {"the program's end mid-round", kEasyBoard + "type 12345\nwait 3.5\nbreak\nwait 1\n", {}},
      {"a round after a win",
       kEasyBoard + "type 31542\nwait 8\nkey F3\nwait 3\ntype 11111\nwait 3.5\nkey F10\nwait 8\n",
       {{Level::Easy, Ending::Won, "31542", 1}, {Level::Hard, Ending::Revealed, "", 1}}},
  };
  for (const Case& c : cases) {
    // All cases share one test, so this name is what tells in a failure which script went wrong.
    SCOPED_TRACE(c.name);
    // Each script gets a run of its own, so the rounds of one case never show up in the next.
    const tools::SimRun run = tools::RunScript(platform::sim::ParseScript(c.script));
    // Stops the whole test on a mismatch, later cases included, because the loop below indexes
    // both lists by the same i.
    ASSERT_EQ(run.finishedRounds.size(), c.rounds.size());
    for (std::size_t i = 0; i < c.rounds.size(); ++i) {
      const rounds::PlayedRound& got = run.finishedRounds[i];
      const Reported& want = c.rounds[i];
      EXPECT_EQ(got.level, want.level);
      EXPECT_EQ(got.ending, want.ending);
      // The level, ending and rows are still compared when the code is left out.
      if (!want.code.empty()) {
        EXPECT_EQ(analysis::CodeText(got.code), want.code);
      }
      EXPECT_EQ(got.rowCount, want.rows);
    }
  }
}

}  // namespace
