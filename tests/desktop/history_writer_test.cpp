// The history's writer: a disk that takes long over each line holds neither the game's pictures
// nor its tones, every round given reaches the file in order by the writer's end, and a line
// that cannot be written is said.
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "desktop/history_writer.h"
#include "history/desktop_file.h"
#include "history/line.h"
#include "platform/sim/script.h"
#include "platform/sim/sim_platform.h"
#include "shell/program.h"
#include "tests/support/scenarios.h"
#include "tools/sim_runner.h"

namespace {
namespace fs = std::filesystem;
using platform::Cycles;
using platform::kCyclesPerSecond;
using platform::sim::SimPlatform;

// A win in row 1 (this clock's easy code is 31542) and a hard round revealed by F10, then
// Escape in the menu; a picture every 1/20 s from each round's last key through its ending.
std::string EndingsScript() {
  std::string script = "clock 36000\nwait 0.5\nkey F2\nwait 3\ntype 31542\n";
  const auto watch = [&script](const std::string& name) {
    for (int i = 0; i < 140; ++i)
      script += "wait 0.05\nsnap " + name + std::to_string(i) + ".png\n";
  };
  watch("win");
  script += "wait 1\nkey F3\nwait 3\nkey F10\n";
  watch("reveal");
  return script + "wait 1\nkey ESC\nwait 1\n";
}

// A disk that takes half a second of the game's time over each line. The game's own thread
// waiting for it is held that long while the machine's time runs on, and the pictures due
// meanwhile are taken of what it had drawn; any other thread waits until the game has ended.
class SlowDisk {
 public:
  static constexpr Cycles kTaken = kCyclesPerSecond / 2;

  explicit SlowDisk(SimPlatform& game) : game_(game), gameThread_(std::this_thread::get_id()) {}

  void Wait() {
    if (std::this_thread::get_id() == gameThread_) {
      game_.WaitForEvent(game_.Now() + kTaken);
      return;
    }
    std::unique_lock lock(mutex_);
    ended_.wait(lock, [this] { return gameEnded_; });
  }
  void GameEnded() {
    {
      std::lock_guard lock(mutex_);
      gameEnded_ = true;
    }
    ended_.notify_all();
  }

 private:
  SimPlatform& game_;
  const std::thread::id gameThread_;
  std::mutex mutex_;
  std::condition_variable ended_;
  bool gameEnded_ = false;
};

class HistoryWriter : public testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/knobel-writer-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    home_ = name;
  }
  void TearDown() override { fs::remove_all(home_); }

  struct Played {
    std::string tones, events, history, warnings;
    std::map<std::string, platform::Display> pictures;
  };
  // The script's run with its rounds written to `file` through a writer, on a slow disk or not.
  static Played Play(const fs::path& file, bool slow) {
    Played played;
    SimPlatform game(platform::sim::ParseScript(EndingsScript()));
    SlowDisk disk(game);
    {
      desktop::HistoryWriter writer(
          [&](const analysis::FinishedRound& round) {
            if (slow) disk.Wait();
            return history::AppendToHistory(file, round);
          },
          [&played](const std::string& problem) { played.warnings += problem + "\n"; });
      shell::RunProgram(game, [&writer](const rounds::PlayedRound& round) {
        writer.Add(analysis::FromPlayedRound(round, "2026-12-30T07:00:00+0100"));
      });
      game.FinishScript();
      disk.GameEnded();
    }
    played.tones = tools::TonesTable(game);
    played.events = tools::EventsTable(game);
    played.pictures = game.Snapshots();
    played.history = test_support::ReadFile(file);
    return played;
  }

  fs::path home_;
};

TEST_F(HistoryWriter, SlowDiskChangesNoPictureNorToneAndLosesNoRound) {
  const Played fast = Play(home_ / "fast" / "history", false);
  const Played slow = Play(home_ / "slow" / "history", true);
  EXPECT_EQ(slow.warnings, "");
  EXPECT_EQ(slow.tones, fast.tones);
  EXPECT_EQ(slow.events, fast.events);
  ASSERT_EQ(slow.pictures.size(), 280u);
  ASSERT_EQ(fast.pictures.size(), 280u);
  for (const auto& [name, picture] : fast.pictures) {
    EXPECT_TRUE(slow.pictures.at(name).pixels == picture.pixels) << name;
  }
  // Both rounds, the win first, each on its own line.
  std::istringstream lines(slow.history);
  std::vector<analysis::FinishedRound> rounds;
  for (std::string line; std::getline(lines, line);) {
    auto round = history::ReadHistoryLine(line);
    ASSERT_TRUE(round) << line;
    rounds.push_back(*round);
  }
  ASSERT_EQ(rounds.size(), 2u) << slow.history;
  EXPECT_EQ(rounds[0].ending, analysis::Ending::Won);
  EXPECT_EQ(rounds[0].code, (analysis::Code{3, 1, 5, 4, 2}));
  EXPECT_EQ(rounds[1].level, analysis::Level::Hard);
  EXPECT_EQ(rounds[1].ending, analysis::Ending::Revealed);
  EXPECT_EQ(slow.history, fast.history);
}

// A history whose folder cannot be made: each round's problem is said, and the rounds after a
// failed one are still tried.
TEST_F(HistoryWriter, SaysEachLineThatCannotBeWritten) {
  std::ofstream(home_ / "plain") << "a file, not a folder";
  const fs::path file = home_ / "plain" / "bunter-knobel" / "history";
  std::vector<std::string> said;
  int tried = 0;
  {
    desktop::HistoryWriter writer(
        [&](const analysis::FinishedRound& round) {
          ++tried;
          return history::AppendToHistory(file, round);
        },
        [&said](const std::string& problem) { said.push_back(problem); });
    const analysis::FinishedRound round{"2026-12-30T07:00:00+0100",
                                        analysis::Level::Hard,
                                        analysis::Ending::Revealed,
                                        {2, 4, 4, 2, 2},
                                        {}};
    writer.Add(round);
    writer.Add(round);
  }
  EXPECT_EQ(tried, 2);
  ASSERT_EQ(said.size(), 2u);
  for (const std::string& problem : said) {
    EXPECT_TRUE(
        problem.starts_with("bunter-knobel: " + (home_ / "plain" / "bunter-knobel").string() +
                            ": cannot make the folder: "))
        << problem;
  }
}

}  // namespace
