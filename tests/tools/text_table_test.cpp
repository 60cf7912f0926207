// make-text-table on translation files made here: what it compiles, what it falls back to and
// names, and what it refuses, naming the text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/scenarios.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemplate =
    "msgid \"\"\n"
    "msgstr \"\"\n"
    "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
    "\n"
    "#. place: row 20, column 33, 14 cells (inside its button)\n"
    "#: shell/main_menu.cpp:65\n"
    "msgid \"<F1>  HILFE\"\n"
    "msgstr \"\"\n"
    "\n"
    "#. place: row 7, column 15, 52 cells\n"
    "#: shell/menu_commands.cpp:56\n"
    "msgid \"Aus fünf verschiedenen Farben muß die richtige Farb-\"\n"
    "msgstr \"\"\n"
    "\n"
    "#. place: terminal\n"
    "#: desktop/command_line.cpp:12\n"
    "msgid \"Aufruf\"\n"
    "msgstr \"\"\n";

struct Outcome {
  int status;
  std::string output, errors, table, json;
};

class TextTable : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(std::getenv("KNOBEL_BUILD_DIR") ? std::getenv("KNOBEL_BUILD_DIR") : ".") /
           "text-table-test" / testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "po");
    Write("po/bunter-knobel.pot", kTemplate);
  }

  void Write(const std::string& name, std::string_view text) const {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }

  // A translation of the template's three texts into `code`, the third's text as given.
  void Translate(const std::string& code, const std::string& help, const std::string& rules,
                 const std::string& usage = "Usage", const std::string& flags = "") const {
    Write("po/" + code + ".po",
          "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n" + flags +
              "msgid \"<F1>  HILFE\"\nmsgstr \"" + help +
              "\"\n\n"
              "msgid \"Aus fünf verschiedenen Farben muß die richtige Farb-\"\n"
              "msgstr \"" +
              rules + "\"\n\nmsgid \"Aufruf\"\nmsgstr \"" + usage + "\"\n");
  }

  Outcome Run(const std::vector<std::string>& languages, const std::string& options = "") const {
    std::string command = std::string(KNOBEL_TEXT_TOOL) + options + " --json '" +
                          (dir_ / "texts.json").string() + "' '" + (dir_ / "table.cpp").string() +
                          "' '" + (dir_ / "po/bunter-knobel.pot").string() + "'";
    for (const std::string& code : languages)
      command += " '" + (dir_ / "po" / code).string() + ".po'";
    command += " >'" + (dir_ / "out").string() + "' 2>'" + (dir_ / "err").string() + "'";
    const int status = std::system(command.c_str());
    const auto read = [this](const char* name) {
      return fs::exists(dir_ / name) ? test_support::ReadFile(dir_ / name) : std::string();
    };
    return {WEXITSTATUS(status), read("out"), read("err"), read("table.cpp"), read("texts.json")};
  }

  fs::path dir_;
};

TEST_F(TextTable, ANewFileIsANewLanguageInCodePage437AndItsJsonInUtf8) {
  Translate("fr", "<F1>  AIDE", "Trouvez la bonne combinaison parmi cinq couleurs, é");
  const Outcome run = Run({"fr"});
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(run.output, "");
  EXPECT_NE(run.table.find("kCodes[] = {\"de\", \"fr\"}"), std::string::npos) << run.table;
  // The German as the game's Cp437 writes it: ü is 0x81 and ß 0xE1; the French é 0x82.
  EXPECT_NE(run.table.find("\"Aus f\\201nf verschiedenen Farben mu\\341 die richtige Farb-\""),
            std::string::npos);
  EXPECT_NE(run.table.find("cinq couleurs, \\202\""), std::string::npos);
  EXPECT_NE(run.table.find("\"<F1>  AIDE\""), std::string::npos);
  EXPECT_NE(run.json.find("\"languages\": [\"de\", \"fr\"]"), std::string::npos);
  EXPECT_NE(run.json.find("cinq couleurs, é\""), std::string::npos);
}

// A text missing, empty or fuzzy is shown in German, and the build's output names each one.
TEST_F(TextTable, AnIncompleteTranslationFallsBackTextByTextAndNamesWhatItLacks) {
  Translate("fr", "", "Trouvez la bonne combinaison parmi cinq couleurs.", "Usage");
  Translate("it", "<F1>  AIUTO", "Trovate la combinazione giusta di cinque colori.", "Uso",
            "#, fuzzy\n");
  const Outcome run = Run({"fr", "it"});
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_NE(run.output.find("fr.po lacks 1 of 3 texts, shown in German:\n  \"<F1>  HILFE\"\n"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("it.po lacks 1 of 3 texts, shown in German:\n  \"<F1>  HILFE\"\n"),
            std::string::npos)
      << run.output;
  // The key <F1>  HILFE has de, fr, it: German three times.
  EXPECT_NE(run.table.find("    \"<F1>  HILFE\",\n    \"<F1>  HILFE\",\n    \"<F1>  HILFE\",\n"),
            std::string::npos);
}

// One cell more than the place holds, or a character the font lacks, fails the build with the
// file and line, the text and the reason; exactly the place's cells pass.
TEST_F(TextTable, ATextTooLongForItsPlaceOrOutsideTheFontIsRefusedByName) {
  const struct {
    std::string help, rules, reason;
  } cases[] = {
      {"<F1>  HILFE!!!!", "Trouvez.",
       "fr.po:5 (shell/main_menu.cpp:65): \"<F1>  HILFE!!!!\" is 15 cells long, its place (row "
       "20, column 33, 14 cells (inside its button)) holds 14"},
      {"<F1>  AIDE", "Trouvez la bonne combinaison de cinq couleurs: 5 €",
       "fr.po:8 (shell/menu_commands.cpp:56): \"Trouvez la bonne combinaison de cinq couleurs: 5 "
       "€\" holds \"€\", a character outside the game's font"},
  };
  for (const auto& c : cases) {
    Translate("fr", c.help, c.rules);
    const Outcome run = Run({"fr"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find(c.reason), std::string::npos) << run.errors;
  }
  Translate("fr", "<F1>  HILFE!!!", "Trouvez.");
  EXPECT_EQ(Run({"fr"}).status, 0);
  // A terminal's text is UTF-8 alone: neither the font nor cells bound it.
  Translate("fr", "<F1>  AIDE", "Trouvez.", "Utilisation : bunter-knobel [OPTION]… €");
  EXPECT_EQ(Run({"fr"}).status, 0);
}

// The page's own texts are the browser's to draw: its fonts bound none of them, and they go to the
// page's JSON alone, not into the program.
TEST_F(TextTable, ThePagesOwnTextsGoToItsJsonAlone) {
  Write("po/bunter-knobel.pot", std::string(kTemplate) +
                                    "\n#. place: the page's, a button\n"
                                    "#: browser/page/language.js:40\n"
                                    "msgctxt \"page\"\nmsgid \"Neue Version – neu laden\"\n"
                                    "msgstr \"\"\n");
  Translate("fr", "<F1>  AIDE", "Trouvez.");
  Write("po/fr.po", test_support::ReadFile(dir_ / "po/fr.po") +
                        "\nmsgctxt \"page\"\nmsgid \"Neue Version – neu laden\"\n"
                        "msgstr \"Nouvelle version – recharger la page, c'est plus long € …\"\n");
  const Outcome run = Run({"fr"});
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.table.find("Neue Version"), std::string::npos) << run.table;
  EXPECT_NE(run.json.find("[\"page\", \"Neue Version – neu laden\", \"Neue Version – neu laden\", "
                          "\"Nouvelle version – recharger la page, c'est plus long € …\"]"),
            std::string::npos)
      << run.json;
}

// The page's program has no command line: its table keeps the game's texts alone, while the
// desktop's keeps the terminal's too.
TEST_F(TextTable, ThePagesTableLeavesTheTerminalsTextsOut) {
  Translate("fr", "<F1>  AIDE", "Trouvez.", "Utilisation");
  const Outcome desktop = Run({"fr"});
  ASSERT_EQ(desktop.status, 0) << desktop.errors;
  EXPECT_NE(desktop.table.find("Utilisation"), std::string::npos) << desktop.table;
  const Outcome page = Run({"fr"}, " --page");
  ASSERT_EQ(page.status, 0) << page.errors;
  EXPECT_EQ(page.table.find("Aufruf"), std::string::npos) << page.table;
  EXPECT_EQ(page.table.find("Utilisation"), std::string::npos) << page.table;
  EXPECT_NE(page.table.find("<F1>  AIDE"), std::string::npos) << page.table;
}

// German is the source: a de.po holds what other tools translate and the game leaves it out.
TEST_F(TextTable, ADeFileIsNoLanguageOfTheGame) {
  Translate("de", "<F1>  HILFE!!!!!!!", "ganz anders");
  const Outcome run = Run({"de"});
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_NE(run.table.find("kCodes[] = {\"de\"}"), std::string::npos);
  EXPECT_EQ(run.table.find("ganz anders"), std::string::npos);
}

}  // namespace
