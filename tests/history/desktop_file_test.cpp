// The desktop's history file: where it lives, appending a round to it, and reading it without
// ever changing it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <fstream>
#include <source_location>

#include "history/desktop_file.h"
#include "history/line.h"
#include "tests/support/scenarios.h"

namespace {
namespace fs = std::filesystem;
using analysis::Ending;
using analysis::FinishedRound;
using analysis::Level;

// An absolute state folder wins; unset, empty or relative, it gives way to `.local/state` under
// the home folder. With no home folder either, unset or empty, there is no path at all.
TEST(HistoryPath, FollowsXdgStateHomeOrHome) {
  const struct {
    const char *state, *home, *path;
  } cases[] = {
      {"/s", "/h", "/s/bunter-knobel/history"},
      {nullptr, "/h", "/h/.local/state/bunter-knobel/history"},
      {"", "/h", "/h/.local/state/bunter-knobel/history"},
      {"relative/state", "/h", "/h/.local/state/bunter-knobel/history"},  // not a base folder
      {nullptr, nullptr, ""},
      {"relative", "", ""},
  };
  for (const auto& c : cases) {
    const auto path = history::HistoryPath(c.state, c.home);
    // A missing path is compared as the empty string, so the table can write it as "". A null
    // state is replaced before it is streamed, as a null char pointer must not be printed.
    EXPECT_EQ(path ? path->string() : "", c.path) << (c.state ? c.state : "(unset)");
  }
}

// The second count of a row is the number of places that agree with the code: 12345 against 31542
// agrees only in the fourth, hence 1, and the winning row has 5.
const FinishedRound kWon{"2026-12-25T21:14:13+0100",
                         Level::Easy,
                         Ending::Won,
                         {3, 1, 5, 4, 2},
                         {{{1, 2, 3, 4, 5}, {5, 1}}, {{3, 1, 5, 4, 2}, {5, 5}}}};
// Differs from kWon in level, ending and number of rows, so a test can tell from one field which
// of the two was read.
const FinishedRound kRevealed{
    "2026-12-25T21:20:00+0100", Level::Hard, Ending::Revealed, {2, 4, 4, 2, 2}, {}};

// Gives each test a temporary folder of its own. SetUp only names the history file and creates
// none of the folders above it, so a test that writes it directly has to make them first.
class HistoryFile : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the folder's name over the six X's, so this must be a writable array and not
    // a pointer to a literal.
    char name[] = "/tmp/knobel-history-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    home_ = name;
    file_ = home_ / "state" / "bunter-knobel" / "history";
  }
  void TearDown() override { fs::remove_all(home_); }
  // The default argument is evaluated where Held is called, so ReadFile gets the place in the test
  // and not this one.
  std::string Held(std::source_location caller = std::source_location::current()) const {
    return test_support::ReadFile(file_, caller);
  }
  fs::path home_, file_;
};

TEST_F(HistoryFile, EachRoundIsALineAppendedInItsFolder) {
  EXPECT_EQ(history::AppendToHistory(file_, kWon), std::nullopt);
  EXPECT_EQ(history::AppendToHistory(file_, kRevealed), std::nullopt);
  EXPECT_EQ(Held(), history::HistoryLine(kWon) + "\n" + history::HistoryLine(kRevealed) + "\n");
  const history::FileHistory read = history::ReadHistory(file_);
  EXPECT_EQ(read.warning, std::nullopt);
  ASSERT_EQ(read.rounds.size(), 2u);
  EXPECT_EQ(read.rounds[0].rows, kWon.rows);
  EXPECT_EQ(read.rounds[1].ending, Ending::Revealed);
}

// A line torn before its end is skipped with one warning; the next round begins a line of its
// own, and reading changes nothing.
TEST_F(HistoryFile, ATornLineIsSkippedAndTheNextRoundStandsOnItsOwn) {
  ASSERT_EQ(history::AppendToHistory(file_, kWon), std::nullopt);
  const std::string line = history::HistoryLine(kRevealed);
  // The time takes 24 characters and the tab one, so 30 characters end within the level, at
  // "schwe". The temporary stream closes at the end of the statement, so the bytes are in the file
  // before Held reads it.
  std::ofstream(file_, std::ios::binary | std::ios::app) << line.substr(0, 30);
  const std::string torn = Held();
  struct stat before{};
  ASSERT_EQ(stat(file_.c_str(), &before), 0);

  const history::FileHistory read = history::ReadHistory(file_);
  EXPECT_EQ(read.rounds.size(), 1u);
  EXPECT_EQ(read.warning, "bunter-knobel: " + file_.string() +
                              ": 1 line skipped, torn or garbled (the first is line 2)");
  struct stat after{};
  ASSERT_EQ(stat(file_.c_str(), &after), 0);
  EXPECT_EQ(Held(), torn);
  // Equal contents alone would not show a rewrite with the same bytes; the time of the last
  // change, down to nanoseconds, can.
  EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);

  ASSERT_EQ(history::AppendToHistory(file_, kRevealed), std::nullopt);
  // The torn bytes stay as they are; the append puts a line end after them before its own line.
  EXPECT_EQ(Held(), torn + "\n" + line + "\n");
  const history::FileHistory again = history::ReadHistory(file_);
  ASSERT_EQ(again.rounds.size(), 2u);
  EXPECT_EQ(again.rounds[1].level, Level::Hard);
  // The torn line is still in the file, so each later reading warns of it again.
  EXPECT_TRUE(again.warning);
}

TEST_F(HistoryFile, GarbledLinesAreCountedInOneWarning) {
  fs::create_directories(file_.parent_path());
  // Four lines, of which only the second is a round. The empty third counts as skipped here,
  // whereas MergeHistory passes over empty lines without counting them.
  std::ofstream(file_, std::ios::binary) << "rubbish\n"
                                         << history::HistoryLine(kWon) << "\n\nmore rubbish\n";
  const history::FileHistory read = history::ReadHistory(file_);
  EXPECT_EQ(read.rounds.size(), 1u);
  EXPECT_EQ(read.warning, "bunter-knobel: " + file_.string() +
                              ": 3 lines skipped, torn or garbled (the first is line 1)");
}

// A history that is a link: a round goes at the end of the file it points to, which keeps its
// mode, and the link stays; reading follows it too.
TEST_F(HistoryFile, ARoundThroughALinkIsAddedToTheFileItPointsToWithItsMode) {
  const fs::path kept = home_ / "dotfiles" / "knobel-history";
  fs::create_directories(kept.parent_path());
  fs::create_directories(file_.parent_path());
  std::ofstream(kept) << history::HistoryLine(kWon) << "\n";
  // A mode narrower than the usual default, so that a new file put in place of the old one would
  // show.
  ASSERT_EQ(chmod(kept.c_str(), 0600), 0);
  fs::create_symlink(kept, file_);

  EXPECT_EQ(history::AppendToHistory(file_, kRevealed), std::nullopt);
  // symlink_status looks at the link itself; status would follow it and report the regular file
  // behind.
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file_)));
  EXPECT_EQ(test_support::ReadFile(kept),
            history::HistoryLine(kWon) + "\n" + history::HistoryLine(kRevealed) + "\n");
  struct stat info{};
  ASSERT_EQ(stat(kept.c_str(), &info), 0);
  // The mask drops the file type, which st_mode holds beside the permission bits.
  EXPECT_EQ(info.st_mode & 07777, 0600u);
  const history::FileHistory read = history::ReadHistory(file_);
  EXPECT_EQ(read.warning, std::nullopt);
  EXPECT_EQ(read.rounds.size(), 2u);
}

// A file larger than any history is refused with one warning before a byte of it is read.
TEST_F(HistoryFile, AFileLargerThanAnyHistoryIsNamedAndLeftOut) {
  fs::create_directories(file_.parent_path());
  std::ofstream(file_) << history::HistoryLine(kWon) << "\n";
  // One byte over the limit: 64 × 1,048,576 + 1 = 67,108,865. The file is extended with zero bytes
  // after a valid line, so a reader that took in the beginning would return one round instead of
  // none.
  fs::resize_file(file_, (std::uintmax_t(64) << 20) + 1);
  const history::FileHistory read = history::ReadHistory(file_);
  EXPECT_TRUE(read.rounds.empty());
  EXPECT_EQ(read.warning, "bunter-knobel: " + file_.string() + ": larger than 64 MiB");
}

TEST_F(HistoryFile, NoFileIsAnEmptyHistoryAndMakesNone) {
  const history::FileHistory read = history::ReadHistory(file_);
  EXPECT_TRUE(read.rounds.empty());
  EXPECT_EQ(read.warning, std::nullopt);
  // Checks the topmost folder that an append would create, so a reading that made only the folders
  // would fail too.
  EXPECT_FALSE(fs::exists(home_ / "state"));
}

TEST_F(HistoryFile, WhatCannotBeWrittenOrReadIsNamedWithItsReason) {
  // The history's folder is a file.
  std::ofstream(home_ / "state") << "x";
  const auto problem = history::AppendToHistory(file_, kWon);
  ASSERT_TRUE(problem);
  // Only the beginning is compared, so the message may name this file or a path below it.
  EXPECT_TRUE(problem->starts_with("bunter-knobel: " + (home_ / "state").string())) << *problem;
  EXPECT_NE(problem->find("Not a directory"), std::string::npos) << *problem;
  // The history is a folder.
  fs::remove(home_ / "state");
  // Makes a folder of the history's own name, which is possible only once the file at `state` is
  // gone.
  fs::create_directories(file_);
  const auto opened = history::AppendToHistory(file_, kWon);
  ASSERT_TRUE(opened);
  EXPECT_EQ(*opened, "bunter-knobel: " + file_.string() + ": Is a directory");
  const history::FileHistory read = history::ReadHistory(file_);
  EXPECT_TRUE(read.rounds.empty());
  EXPECT_TRUE(read.warning);
}

}  // namespace
