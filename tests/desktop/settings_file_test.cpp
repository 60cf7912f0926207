// The remembered window choices: where the file is, what a missing, garbled or unreadable one
// gives, and that a change replaces it whole or not at all, also when the program dies midway.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "desktop/settings_file.h"

namespace {
namespace fs = std::filesystem;
using desktop::RememberedSettings;
using desktop::Settings;
using platform::ColourView;

class SettingsFile : public testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/knobel-settings-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    home_ = name;
    file_ = home_ / "bunter-knobel" / "settings";
  }
  void TearDown() override { fs::remove_all(home_); }

  void Put(const std::string& text) {
    fs::create_directories(file_.parent_path());
    std::ofstream(file_, std::ios::binary) << text;
  }
  std::string Held() const { return Read(file_); }
  static std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  ino_t Inode() const {
    struct stat info {};
    stat(file_.c_str(), &info);
    return info.st_ino;
  }
  // Other files than the settings in their folder: what a write left behind.
  int Strays() const {
    int strays = 0;
    for (const auto& entry : fs::directory_iterator(file_.parent_path()))
      strays += entry.path() != file_;
    return strays;
  }

  fs::path home_, file_;
};

constexpr Settings kBoth{.fullscreen = true, .view = ColourView::ColourBlind};

TEST(SettingsPath, IsTheConfigurationHomeOrDotConfigInTheHome) {
  EXPECT_EQ(desktop::SettingsPath("/x/conf", "/home/p"), "/x/conf/bunter-knobel/settings");
  EXPECT_EQ(desktop::SettingsPath("", "/home/p"), "/home/p/.config/bunter-knobel/settings");
  EXPECT_EQ(desktop::SettingsPath(nullptr, "/home/p"), "/home/p/.config/bunter-knobel/settings");
  EXPECT_EQ(desktop::SettingsPath(nullptr, nullptr), std::nullopt);
}

TEST_F(SettingsFile, AMissingFileGivesTheDefaultsAndIsWrittenOnlyWhenAChoiceChanges) {
  RememberedSettings remembered(file_);
  EXPECT_EQ(remembered.Current(), Settings{});
  EXPECT_FALSE(remembered.Warning());
  EXPECT_FALSE(fs::exists(file_));
  EXPECT_EQ(remembered.Choose(kBoth), std::nullopt);
  EXPECT_EQ(
      Held(),
      "# BUNTER KNOBEL: the window's choices, remembered between runs; see bunter-knobel(6).\n"
      "fullscreen = yes\nview = colour-blind\n");
  EXPECT_EQ(Strays(), 0);
  EXPECT_EQ(RememberedSettings(file_).Current(), kBoth);
}

TEST_F(SettingsFile, ReadsEachChoiceWithCommentsAndBlanksAndKeepsDefaultsForTheRest) {
  const struct {
    std::string text;
    Settings settings;
  } cases[] = {
      {"", {}},
      {"fullscreen = yes\n", {.fullscreen = true}},
      {"  view=colour-blind   # from Alt+F\r\n\n# a note\n", {.view = ColourView::ColourBlind}},
      {"view = colour-blind\nview = normal", {}},
      {"fullscreen = no\nview = colour-blind\n", {.view = ColourView::ColourBlind}},
  };
  for (const auto& c : cases) {
    Put(c.text);
    const RememberedSettings remembered(file_);
    EXPECT_EQ(remembered.Current(), c.settings) << c.text;
    EXPECT_FALSE(remembered.Warning()) << *remembered.Warning();
  }
}

// A file the program cannot make sense of gives the defaults and one warning, and stays as it
// is until the player changes a remembered choice; choosing what it holds writes nothing.
TEST_F(SettingsFile, AGarbledFileGivesTheDefaultsAWarningAndIsKeptUntilAChoiceChanges) {
  const struct {
    std::string text, warning;
  } cases[] = {
      {"fullscreen = maybe\n", "line 1 is garbled"},
      {"view = normal\nsound = on\n", "line 2 is garbled"},
      {"fullscreen\n", "line 1 is garbled"},
      {std::string("\x89PNG\r\n\x1a\n", 8), "line 1 is garbled"},
      {std::string(5000, '#'), "too large"},
  };
  for (const auto& c : cases) {
    Put(c.text);
    RememberedSettings remembered(file_);
    EXPECT_EQ(remembered.Current(), Settings{});
    ASSERT_TRUE(remembered.Warning());
    EXPECT_EQ(*remembered.Warning(),
              "bunter-knobel: " + file_.string() + ": " + c.warning + "; the defaults are used");
    EXPECT_EQ(Held(), c.text);
  }
  RememberedSettings remembered(file_);
  EXPECT_EQ(remembered.Choose({.view = ColourView::ColourBlind}), std::nullopt);
  EXPECT_EQ(RememberedSettings(file_).Current(), Settings{.view = ColourView::ColourBlind});

  // What the file holds already is not written again: the file stays the one it was.
  Put("view = colour-blind # mine\n");
  const ino_t before = Inode();
  RememberedSettings same(file_);
  EXPECT_EQ(same.Choose({.view = ColourView::ColourBlind}), std::nullopt);
  EXPECT_EQ(Inode(), before);
  EXPECT_EQ(Held(), "view = colour-blind # mine\n");
}

TEST_F(SettingsFile, AnUnreadableFileGivesTheDefaultsAndAWarning) {
  fs::create_directories(file_);  // a folder where the file should be
  const RememberedSettings remembered(file_);
  EXPECT_EQ(remembered.Current(), Settings{});
  ASSERT_TRUE(remembered.Warning());
  EXPECT_EQ(*remembered.Warning(),
            "bunter-knobel: " + file_.string() + ": Is a directory; the defaults are used");
}

// The folder cannot be made: a file stands where it should be. The choice still holds for the
// run, and what went wrong is told.
TEST_F(SettingsFile, AFolderThatCannotBeMadeIsToldAndTheChoiceHoldsForTheRun) {
  std::ofstream(home_ / "bunter-knobel") << "not a folder";
  RememberedSettings remembered(file_);
  const auto problem = remembered.Choose(kBoth);
  ASSERT_TRUE(problem);
  EXPECT_TRUE(problem->starts_with("bunter-knobel: " + file_.parent_path().string() + ": "))
      << *problem;
  EXPECT_EQ(remembered.Current(), kBoth);
  EXPECT_EQ(Read(home_ / "bunter-knobel"), "not a folder");
}

// Killed after the new file is written and before it replaces the old: the old file is whole
// and still gives its settings.
TEST_F(SettingsFile, AKillBetweenWriteAndRenameLeavesTheOldFileWhole) {
  const std::string old = "fullscreen = yes\n";
  Put(old);
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    std::string problem;
    if (desktop::WriteNewSettingsFile(file_, {.view = ColourView::ColourBlind}, problem))
      raise(SIGKILL);
    _exit(1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the write failed";
  EXPECT_EQ(Held(), old);
  EXPECT_EQ(RememberedSettings(file_).Current(), Settings{.fullscreen = true});
  // The new file was written whole beside it.
  ASSERT_EQ(Strays(), 1);

  // Done to the end, the change replaces the file in one step.
  EXPECT_EQ(desktop::SaveSettings(file_, kBoth), std::nullopt);
  EXPECT_EQ(RememberedSettings(file_).Current(), kBoth);
}

}  // namespace
