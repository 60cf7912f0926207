// The real program's language: German whatever the system's locale says, English by --language,
// by the settings file or by Alt+S, which redraws the menu and the rules page where they wait and
// is remembered.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/e2e/game_session.h"

namespace e2e {
namespace {

constexpr const char* kHeader =
    "# BUNTER KNOBEL: the window's choices, remembered between runs; see bunter-knobel(6).\n";

std::filesystem::path SettingsFile(const TemporaryDirectory& config) {
  return config.Path() / "bunter-knobel" / "settings";
}

using Language = WindowTest;

// An English locale leaves the game German; Alt+S then switches the menu and the rules page
// where they stand, back and forth, and remembers each choice.
TEST_F(Language, AltSRedrawsTheMenuAndTheRulesPageAndTheLocaleChangesNothing) {
  TemporaryDirectory config;
  GameSession game({.environment = {{"XDG_CONFIG_HOME", config.Path().string()},
                                    {"LANG", "en_US.UTF-8"},
                                    {"LANGUAGE", "en"},
                                    {"LC_ALL", "en_US.UTF-8"}}});
  const Placement at = game.OpeningPlacement();
  ASSERT_TRUE(game.PointerAway());
  EXPECT_EQ(game.AwaitPicture(at, "menu/menu.png"), "");
  EXPECT_FALSE(std::filesystem::exists(SettingsFile(config)));

  ASSERT_TRUE(game.Keys("alt+s"));
  EXPECT_EQ(game.AwaitPicture(at, "english_menu/menu.png"), "");
  EXPECT_EQ(Contents(SettingsFile(config)),
            std::string(kHeader) + "fullscreen = no\nview = normal\nsound = on\nlanguage = en\n");

  ASSERT_TRUE(game.Keys("F1"));
  EXPECT_EQ(game.AwaitPicture(at, "english_menu/help.png"), "");
  ASSERT_TRUE(game.Keys("alt+s"));
  EXPECT_EQ(game.AwaitPicture(at, "help_page/help.png"), "");
  ASSERT_TRUE(game.Keys("alt+s"));
  EXPECT_EQ(game.AwaitPicture(at, "english_menu/help.png"), "");
  ASSERT_TRUE(game.Keys("space"));
  EXPECT_EQ(game.AwaitPicture(at, "english_menu/menu.png"), "");
  EXPECT_EQ(Contents(SettingsFile(config)),
            std::string(kHeader) + "fullscreen = no\nview = normal\nsound = on\nlanguage = en\n");
  ASSERT_TRUE(game.Keys("Escape"));
  EXPECT_EQ(game.Program().WaitFor(5s), 0);
  EXPECT_EQ(game.Output(), "");
}

// The settings file's language starts the game in it; --language wins for its run and is not
// remembered.
TEST_F(Language, TheSettingAndTheCommandLineChooseTheLanguageAtTheStart) {
  TemporaryDirectory config;
  std::filesystem::create_directories(SettingsFile(config).parent_path());
  std::ofstream(SettingsFile(config)) << "language = en # Alt+S\n";
  const EnvironmentChanges environment = {{"XDG_CONFIG_HOME", config.Path().string()}};
  const struct {
    std::vector<std::string> arguments;
    const char* menu;
  } cases[] = {
      {{}, "english_menu/menu.png"},
      {{"--language=de"}, "menu/menu.png"},
      {{"--language", "en"}, "english_menu/menu.png"},
  };
  for (const auto& c : cases) {
    GameSession game({.environment = environment, .arguments = c.arguments});
    const Placement at = game.OpeningPlacement();
    ASSERT_TRUE(game.PointerAway());
    EXPECT_EQ(game.AwaitPicture(at, c.menu), "") << c.menu;
    ASSERT_TRUE(game.Keys("Escape"));
    EXPECT_EQ(game.Program().WaitFor(5s), 0);
  }
  EXPECT_EQ(Contents(SettingsFile(config)), "language = en # Alt+S\n");
}

}  // namespace
}  // namespace e2e
