// The runner's language: German by default and by its setting alike; English changes the texts
// and nothing else, and a choice made where the menu or the rules page waits gives exactly the
// screen that language draws from the start.
#include <gtest/gtest.h>

#include <string>

#include "tools/sim_runner.h"

namespace {

constexpr std::string_view kPages = "wait 1\nsnap menu.png\nkey F1\nwait 0.5\nsnap help.png\n";
constexpr std::string_view kRound =
    "clock 36000\nwait 0.5\nkey F2\nwait 3\ntype 12345\nwait 4\nsnap board.png\nkey F10\nwait 9\n";

tools::SimRun Play(const std::string& script) {
  return tools::RunScript(platform::sim::ParseScript(script));
}

TEST(Language, TheGermanSettingIsTheDefaultToTheLastToneAndEvent) {
  const auto plain = Play(std::string(kRound));
  const auto german = Play("language de\n" + std::string(kRound));
  EXPECT_EQ(tools::TonesTable(*plain.platform), tools::TonesTable(*german.platform));
  EXPECT_EQ(tools::EventsTable(*plain.platform), tools::EventsTable(*german.platform));
  EXPECT_EQ(plain.platform->Snapshots().at("board.png").pixels,
            german.platform->Snapshots().at("board.png").pixels);
}

// The same tones and the same times of every event: only what the texts say differs.
TEST(Language, EnglishChangesTheTextsAndNeitherTheTonesNorTheTimes) {
  const auto german = Play(std::string(kRound));
  const auto english = Play("language en\n" + std::string(kRound));
  EXPECT_EQ(tools::TonesTable(*german.platform), tools::TonesTable(*english.platform));
  const auto& a = german.platform->Events();
  const auto& b = english.platform->Events();
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].tick, b[i].tick) << a[i].event;
  const std::string events = tools::EventsTable(*english.platform);
  for (const char* german : {"Welche", "Farbe", "ENDE", "LÖSUNG", "GEWESEN", "LEICHT"})
    EXPECT_EQ(events.find(german), std::string::npos) << german;
  for (const char* english : {"Which colour in field 1 ?", "Colour 5", "THAT WAS THE CODE"})
    EXPECT_NE(events.find(english), std::string::npos) << english;
}

// German chosen where the English menu and rules page wait redraws them as German ones.
TEST(Language, AChoiceWhereThePagesWaitRedrawsThemAsThatLanguageDrawsThem) {
  const auto german = Play(std::string(kPages));
  const auto switched = Play(
      "language en\nwait 1\nlanguage de\nwait 0.5\nsnap menu.png\nlanguage en\nwait 0.2\nkey "
      "F1\nwait 0.5\nlanguage de\nwait 0.2\nsnap help.png\n");
  for (const char* screen : {"menu.png", "help.png"}) {
    EXPECT_EQ(german.platform->Snapshots().at(screen).pixels,
              switched.platform->Snapshots().at(screen).pixels)
        << screen;
  }
}

TEST(Language, AScriptNamingALanguageTheRunnerLacksIsRefusedWithItsLine) {
  for (const char* script : {"language tlh\nwait 1\n", "wait 1\nlanguage tlh\n"}) {
    try {
      Play(script);
      ADD_FAILURE() << script;
    } catch (const platform::sim::ScriptError& error) {
      EXPECT_EQ(error.line, std::string(script).starts_with("language") ? 1 : 2);
      EXPECT_NE(std::string(error.what()).find("unknown language 'tlh': this knobel-sim has de en"),
                std::string::npos)
          << error.what();
    }
  }
  EXPECT_THROW(platform::sim::ParseScript("language EN\n"), platform::sim::ScriptError);
}

}  // namespace
