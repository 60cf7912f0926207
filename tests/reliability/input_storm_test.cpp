// Input storms: over a hundred thousand random keys, clicks, held buttons and moves across many
// simulated hours, with the program's invariants checked at every wait and its heap kept flat.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "services/system.h"
#include "shell/fresh_run.h"
#include "tests/reliability/checked_platform.h"
#include "tests/reliability/storm_script.h"
#include "tests/support/live_allocations.h"
#include "tests/support/null_platform.h"

namespace {
using reliability::CheckedPlatform;

struct Totals {
  long segments = 0, ended = 0, keys = 0, clicks = 0, holds = 0, moves = 0;
  long waits = 0, f10Taken = 0, menus = 0, boards = 0, wins = 0, reveals = 0;
  double seconds = 0;

  void Add(const reliability::Storm& storm, const CheckedPlatform& run, bool programEnded) {
    const reliability::RunFigures& f = run.Figures();
    ++segments;
    ended += programEnded;
    keys += f.keys;
    clicks += storm.clicks;
    holds += storm.holds;
    moves += storm.moves;
    waits += f.waits;
    f10Taken += f.f10Taken;
    menus += f.menus;
    boards += f.boards;
    wins += f.wins;
    reveals += f.reveals;
    seconds += run.SimulatedSeconds();
  }

  void Print(const char* name) const {
    std::printf(
        "%s: %ld runs (%ld ended by Escape), %.1f hours simulated, %ld waits checked\n"
        "  sent: %ld keys (%ld F10 taken by the trap), %ld clicks, %ld held buttons, %ld moves\n"
        "  seen: %ld menus, %ld boards, %ld wins, %ld reveals\n",
        name, segments, ended, seconds / 3600, waits, keys, f10Taken, clicks, holds, moves, menus,
        boards, wins, reveals);
  }
};

void ExpectNoViolations(const CheckedPlatform& run, std::uint64_t seed) {
  for (const std::string& violation : run.Violations()) {
    ADD_FAILURE() << "storm " << seed << ": " << violation;
  }
}

// Allocations made on first use are over within the first quarter of the menu entries. The
// keyboard buffer and the tone queue hold one block or two, depending on where their entries
// fall, so the count varies by a few; a leak raises its floor from the second quarter on.
void ExpectFlatHeap(const std::vector<long>& heap, std::uint64_t seed) {
  ASSERT_GE(heap.size(), 8u) << "storm " << seed;
  const auto quarter = heap.begin() + std::ssize(heap) / 4;
  const auto half = heap.begin() + std::ssize(heap) / 2;
  EXPECT_LE(*std::min_element(half, heap.end()), *std::min_element(quarter, half))
      << "storm " << seed;
}

// Without Escape the program never ends: each storm is one run of many rounds, delivered in
// full, that comes to rest in the menu.
TEST(InputStorm, LongStormsKeepEveryInvariantAndComeToRestInTheMenu) {
  constexpr int kStorms = 5, kKeys = 20000;
  Totals totals;
  test_support::NullPlatform nullPlatform;
  std::vector<long> heapAfterRun;
  for (std::uint64_t seed = 1; seed <= kStorms; ++seed) {
    const reliability::Storm storm = reliability::MakeStorm({seed, kKeys, false});
    {
      CheckedPlatform run(platform::sim::ParseScript(storm.script));
      const CheckedPlatform::Outcome outcome = run.Run();
      EXPECT_FALSE(outcome.programEnded) << "storm " << seed;
      EXPECT_EQ(run.Figures().keys, storm.keys) << "storm " << seed;
      EXPECT_GE(run.Figures().wins, storm.wonRounds) << "storm " << seed;
      ExpectNoViolations(run, seed);
      ExpectFlatHeap(run.HeapAtMenu(), seed);
      totals.Add(storm, run, outcome.programEnded);
    }
    // The program keeps its state until the next run: start it afresh, so that only what a run
    // left behind is counted.
    {
      const shell::FreshRun fresh(nullPlatform);
    }
    heapAfterRun.push_back(test_support::LiveAllocations());
  }
  EXPECT_LE(heapAfterRun.back(), heapAfterRun[kStorms / 2]);
  EXPECT_EQ(test_support::FreedWhileUnwinding(), 0);
  totals.Print("long storms");
}

// With Escape, most runs end early; each either ends properly or rests in the menu.
TEST(InputStorm, StormsWithEscapeEndProperlyOrComeToRestInTheMenu) {
  constexpr int kStorms = 200, kKeys = 300;
  Totals totals;
  for (std::uint64_t seed = 1001; seed <= 1000 + kStorms; ++seed) {
    const reliability::Storm storm = reliability::MakeStorm({seed, kKeys, true});
    CheckedPlatform run(platform::sim::ParseScript(storm.script));
    const CheckedPlatform::Outcome outcome = run.Run();
    if (!outcome.programEnded) {
      EXPECT_EQ(run.Figures().keys, storm.keys) << "storm " << seed;
    }
    ExpectNoViolations(run, seed);
    totals.Add(storm, run, outcome.programEnded);
  }
  EXPECT_GT(totals.ended, 0);
  EXPECT_LT(totals.ended, totals.segments);
  EXPECT_EQ(test_support::FreedWhileUnwinding(), 0);
  totals.Print("storms with Escape");
}

}  // namespace
