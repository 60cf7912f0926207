// The remembered window choices: where the file is, what a missing, unknown or unreadable one
// gives, that a change keeps what the file holds besides the choices, that it is rewritten
// through a link with its mode, and what a refused write says.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <source_location>

#include "desktop/settings_file.h"
#include "tests/support/read_only_folder.h"
#include "tests/support/scenarios.h"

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
  std::string Held(std::source_location caller = std::source_location::current()) const {
    return test_support::ReadFile(file_, caller);
  }
  ino_t Inode() const {
    struct stat info{};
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
  const struct {
    const char *xdgConfigHome, *home;
    std::optional<fs::path> path;
  } cases[] = {
      {"/x/conf", "/home/p", "/x/conf/bunter-knobel/settings"},
      {"", "/home/p", "/home/p/.config/bunter-knobel/settings"},
      {nullptr, "/home/p", "/home/p/.config/bunter-knobel/settings"},
      // A relative value is ignored, as the base-directory rules say.
      {"conf", "/home/p", "/home/p/.config/bunter-knobel/settings"},
      {"./conf", "/home/p", "/home/p/.config/bunter-knobel/settings"},
      {"~/conf", "/home/p", "/home/p/.config/bunter-knobel/settings"},
      {"conf", nullptr, std::nullopt},
      {nullptr, nullptr, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(desktop::SettingsPath(c.xdgConfigHome, c.home), c.path)
        << (c.xdgConfigHome ? c.xdgConfigHome : "unset");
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
      "fullscreen = yes\nview = colour-blind\nsound = on\nlanguage = de\n");
  EXPECT_EQ(Strays(), 0);
  EXPECT_EQ(RememberedSettings(file_).Current(), kBoth);
  EXPECT_EQ(remembered.Choose({.sound = false}), std::nullopt);
  EXPECT_EQ(RememberedSettings(file_).Current(), Settings{.sound = false});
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
      {"sound = off\n", {.sound = false}},
      {"sound=on\nfullscreen = yes # Alt+Enter", {.fullscreen = true}},
      {"language = en # Alt+S\n", {.language = 1}},
      {"language=de\n", {}},
  };
  for (const auto& c : cases) {
    Put(c.text);
    const RememberedSettings remembered(file_);
    EXPECT_EQ(remembered.Current(), c.settings) << c.text;
    EXPECT_FALSE(remembered.Warning()) << *remembered.Warning();
  }
}

// A line this version does not know (a newer version's, a hand edit, a value it has no word
// for) is named in one warning; the lines it knows still count, and every rewrite keeps the
// rest of the file as it was: unknown lines, comments and blanks, each where it stood.
TEST_F(SettingsFile, UnknownLinesAreNamedInOneWarningAndKeptByEveryRewrite) {
  const struct {
    std::string text;
    Settings read;
    std::string warning;
    Settings chosen;
    std::string rewritten;
  } cases[] = {
      {"view = colour-blind\nsound-volume = 3\n",
       {.view = ColourView::ColourBlind},
       "line 2 \"sound-volume = 3\"",
       kBoth,
       "view = colour-blind\nsound-volume = 3\nfullscreen = yes\nsound = on\nlanguage = de\n"},
      {"# mine\nfullscreen = maybe\n\n  view=colour-blind   # Alt+F\nsound = off\n",
       {.view = ColourView::ColourBlind, .sound = false},
       "line 2 \"fullscreen = maybe\"",
       {.sound = false},
       "# mine\nfullscreen = maybe\n\nview = normal # Alt+F\nsound = off\nfullscreen = no\n"
       "language = de\n"},
      {"[window]\nfullscreen = yes\ncolours\x01\n",
       {.fullscreen = true},
       "line 1 \"[window]\", line 3 \"colours?\"",
       {.fullscreen = true, .sound = false},
       "[window]\nfullscreen = yes\ncolours\x01\nview = normal\nsound = off\nlanguage = de\n"},
      // A language this program has no translation file for is a line it does not know.
      {"language = tlh\nlanguage = en\n",
       {.language = 1},
       "line 1 \"language = tlh\"",
       {.language = 0},
       "language = tlh\nlanguage = de\nfullscreen = no\nview = normal\nsound = on\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Put(c.text);
    RememberedSettings remembered(file_);
    EXPECT_EQ(remembered.Current(), c.read);
    EXPECT_EQ(remembered.Warning(),
              "bunter-knobel: " + file_.string() + ": not known here, kept as it is: " + c.warning);
    EXPECT_EQ(Held(), c.text);  // untouched until a choice changes

    EXPECT_EQ(remembered.Choose(c.chosen), std::nullopt);
    EXPECT_EQ(Held(), c.rewritten);
    // A second change in the run and one in the next run keep the lines as well.
    Settings back = c.chosen;
    back.fullscreen = !back.fullscreen;
    EXPECT_EQ(remembered.Choose(back), std::nullopt);
    EXPECT_EQ(remembered.Choose(c.chosen), std::nullopt);
    EXPECT_EQ(Held(), c.rewritten);
    RememberedSettings next(file_);
    EXPECT_EQ(next.Current(), c.chosen);
    back.view = back.view == ColourView::Normal ? ColourView::ColourBlind : ColourView::Normal;
    EXPECT_EQ(next.Choose(back), std::nullopt);
    EXPECT_EQ(next.Choose(c.chosen), std::nullopt);
    EXPECT_EQ(Held(), c.rewritten);
    EXPECT_EQ(Strays(), 0);
  }
}

// A settings file that is a link into a dotfile manager's folder: a choice rewrites the file at
// the link's end, which keeps its mode, and the link stays.
TEST_F(SettingsFile, AChoiceThroughALinkRewritesTheFileItPointsToWithItsMode) {
  const fs::path kept = home_ / "dotfiles" / "knobel-settings";
  fs::create_directories(kept.parent_path());
  fs::create_directories(file_.parent_path());
  std::ofstream(kept) << "sound = off # mine\n";
  ASSERT_EQ(chmod(kept.c_str(), 0600), 0);
  fs::create_symlink("../dotfiles/knobel-settings", file_);

  RememberedSettings remembered(file_);
  EXPECT_EQ(remembered.Current(), Settings{.sound = false});
  EXPECT_EQ(remembered.Choose({.fullscreen = true, .sound = false}), std::nullopt);
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file_)));
  EXPECT_EQ(test_support::ReadFile(kept),
            "sound = off # mine\nfullscreen = yes\nview = normal\nlanguage = de\n");
  struct stat info{};
  ASSERT_EQ(stat(kept.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0600u);
  EXPECT_EQ(Strays(), 0);
  EXPECT_EQ(std::distance(fs::directory_iterator(kept.parent_path()), fs::directory_iterator()), 1);
  EXPECT_EQ(RememberedSettings(file_).Current(), (Settings{.fullscreen = true, .sound = false}));
}

// A file too large to be the game's gives the defaults and one warning, and stays as it is
// until the player changes a remembered choice; choosing what a file holds writes nothing.
TEST_F(SettingsFile, ATooLargeFileGivesTheDefaultsAndAChoiceAloneRewritesIt) {
  const std::string large(5000, '#');
  Put(large);
  RememberedSettings remembered(file_);
  EXPECT_EQ(remembered.Current(), Settings{});
  EXPECT_EQ(remembered.Warning(),
            "bunter-knobel: " + file_.string() + ": larger than 4 KiB; the defaults are used");
  EXPECT_EQ(Held(), large);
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
  EXPECT_EQ(test_support::ReadFile(home_ / "bunter-knobel"), "not a folder");
}

// The settings' folder refuses a new file (read-only, also for root): the choice holds for the
// run, the old file stays, and the warning quotes the system's own reason.
TEST_F(SettingsFile, AFileThatCannotBeReplacedIsToldWithTheSystemsReason) {
  auto readOnly = test_support::ReadOnlyFolder::Make();
  if (!readOnly) GTEST_SKIP() << "root may not mount a read-only folder here";
  const fs::path file = readOnly->Path() / "settings";
  RememberedSettings remembered(file);
  EXPECT_FALSE(remembered.Warning());
  EXPECT_EQ(remembered.Choose(kBoth),
            "bunter-knobel: " + readOnly->Path().string() + ": " + readOnly->Reason());
  EXPECT_EQ(remembered.Current(), kBoth);
  EXPECT_TRUE(fs::is_empty(readOnly->Path()));
}

}  // namespace
