// The desktop program's command line: each option, each wrong one, and the texts it answers with.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "desktop/command_line.h"
#include "services/text.h"

namespace {

using desktop::Options;
using desktop::ReadCommandLine;
using platform::ColourView;

// Takes the vector by value so that a test can write the arguments as a braced list. The views
// point at string literals, so what is read from them stays valid after the vector is gone.
desktop::CommandLine Read(std::vector<std::string_view> arguments) {
  return ReadCommandLine(arguments);
}

TEST(CommandLine, EachOptionSetsItsChoiceAndTheLastOfTwoWins) {
  // A case names only the fields its arguments change; the rest keep the defaults of Options, and
  // the first case, without arguments, expects nothing but defaults. In "--record=--force" the
  // part after the equals sign is the file name although it looks like an option, so force stays
  // unset. 100000 and 474999 are the ends of the range for --code.
  const struct {
    std::vector<std::string_view> arguments;
    Options options;
  } cases[] = {
      {{}, {}},
      {{"--fullscreen"}, {.fullscreen = true}},
      {{"--window"}, {.fullscreen = false}},
      {{"--window", "--fullscreen"}, {.fullscreen = true}},
      {{"--scale", "3"}, {.scale = 3}},
      {{"--scale=1"}, {.scale = 1}},
      {{"--colour-blind"}, {.view = ColourView::ColourBlind}},
      {{"--colour-blind", "--normal-colours"}, {.view = ColourView::Normal}},
      {{"--mute"}, {.mute = true}},
      {{"--record", "a.knobel"}, {.record = "a.knobel"}},
      {{"--record=--force"}, {.record = "--force"}},
      {{"--force", "--record", "a"}, {.record = "a", .force = true}},
      {{"--stats"}, {.stats = true}},
      {{"--import-history", "saved.txt"}, {.importHistory = "saved.txt"}},
      {{"--share"}, {.share = true}},
      {{"--code", "287461"}, {.code = 287461}},
      {{"--code=100000"}, {.code = 100000}},
      {{"--code", "474999", "--code", "200000"}, {.code = 200000}},
      {{"--daily"}, {.daily = true}},
      {{"--fullscreen", "--colour-blind", "--scale", "2"},
       {.fullscreen = true, .scale = 2, .view = ColourView::ColourBlind}},
  };
  for (const auto& c : cases) {
    const auto line = Read(c.arguments);
    // The message is evaluated only when the check fails, which is when there is a problem to
    // dereference.
    EXPECT_FALSE(line.problem) << *line.problem;
    EXPECT_FALSE(line.answer);
    // Compares the options as a whole, so an argument that also changed some other field fails its
    // case. The first case has no argument to name, hence the test for empty.
    EXPECT_EQ(line.options, c.options) << (c.arguments.empty() ? "" : c.arguments[0]);
  }
}

// GNU's form: the program's name, what is wrong, and where help is, on two lines.
TEST(CommandLine, AWrongArgumentIsNamedWithAHintToHelp) {
  // A value is taken from the next argument even if it starts with a dash: "--scale", "-2"
  // complains of the scale -2, not of an unknown option. 99999999999 is refused like any other bad
  // scale, not wrapped round or cut to fit. In the last case the wrong option comes before --help,
  // so the problem wins and no help is given.
  const struct {
    std::vector<std::string_view> arguments;
    // Only the middle of the message; the loop below puts the program's name before it and the
    // hint after it.
    std::string_view problem;
  } cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"-h"}, "unexpected argument '-h'"},
      {{"file"}, "unexpected argument 'file'"},
      {{"--"}, "unexpected argument '--'"},
      {{"--scale"}, "option '--scale' needs a value"},
      {{"--scale", "0"}, "invalid scale '0': a whole number of at least 1"},
      {{"--scale", "-2"}, "invalid scale '-2': a whole number of at least 1"},
      {{"--scale", "2x"}, "invalid scale '2x': a whole number of at least 1"},
      {{"--scale", "99999999999"}, "invalid scale '99999999999': a whole number of at least 1"},
      {{"--scale="}, "invalid scale '': a whole number of at least 1"},
      {{"--record"}, "option '--record' needs a value"},
      {{"--record="}, "option '--record' needs a file name"},
      {{"--mute=yes"}, "option '--mute' takes no value"},
      {{"--force"}, "option '--force' goes only with '--record'"},
      {{"--stats=1"}, "option '--stats' takes no value"},
      {{"--import-history"}, "option '--import-history' needs a value"},
      {{"--import-history="}, "option '--import-history' needs a file name"},
      {{"--share=1"}, "option '--share' takes no value"},
      {{"--code"}, "option '--code' needs a value"},
      {{"--code", "99999"}, "invalid code number '99999': a number from 100000 to 474999"},
      {{"--code", "475000"}, "invalid code number '475000': a number from 100000 to 474999"},
      {{"--code=28746x"}, "invalid code number '28746x': a number from 100000 to 474999"},
      {{"--code="}, "invalid code number '': a number from 100000 to 474999"},
      {{"--code", "287461", "--record", "a"}, "option '--code' does not go with '--record'"},
      {{"--daily", "--record", "a"}, "option '--daily' does not go with '--record'"},
      {{"--daily", "--code", "287461"}, "option '--code' does not go with '--daily'"},
      {{"--daily=1"}, "option '--daily' takes no value"},
      {{"--bogus", "--help"}, "unknown option '--bogus'"},
  };
  for (const auto& c : cases) {
    const auto line = Read(c.arguments);
    // Stops the test here if there is no problem, because the next check dereferences it.
    ASSERT_TRUE(line.problem) << c.problem;
    EXPECT_EQ(*line.problem, "bunter-knobel: " + std::string(c.problem) +
                                 "\nTry 'bunter-knobel --help' for more information.\n");
    EXPECT_FALSE(line.answer);
  }
}

// The help in the language the program then chooses, German by default, each option named as
// it is given; the version the same in every language.
TEST(CommandLine, HelpAndVersionAnswerWhateverElseIsGivenInTheChosenLanguage) {
  // Read once, before a language is chosen, and used for both languages below: the answer has to
  // find its text when it is turned into a string, not when the command line is read.
  const auto help = Read({"--mute", "--help", "--bogus"});
  ASSERT_TRUE(help.answer);
  EXPECT_FALSE(help.problem);
  const struct {
    const char* language;
    const char* start;
    // The word for a file name is translated, while the scale's placeholder is N in both
    // languages.
    const char *file, *scale;
  } languages[] = {{"de", "Aufruf: bunter-knobel [OPTION]...\n", "DATEI", "--scale N"},
                   {"en", "Usage: bunter-knobel [OPTION]...\n", "FILE", "--scale N"}};
  for (const auto& l : languages) {
    // The choice holds for the whole process, so it also decides the text that the help read
    // earlier gives now.
    services::ChooseLanguage(*services::LanguageOf(l.language));
    const std::string text(std::string_view(*help.answer));
    EXPECT_TRUE(text.starts_with(l.start)) << text;
    for (const std::string& option : std::vector<std::string>{
             "--fullscreen", "--window", l.scale, "--colour-blind", "--normal-colours",
             "--language=CODE", "--mute", std::string("--record ") + l.file, "--force", "--stats",
             std::string("--import-history ") + l.file, "--share", "--code N", "--daily", "--help",
             "--version", "Alt+S", "bunter-knobel/settings", "bunter-knobel/history"})
      EXPECT_NE(text.find(option), std::string::npos) << l.language << " " << option;
    const auto version = Read({"--version"});
    ASSERT_TRUE(version.answer);
    EXPECT_EQ(std::string_view(*version.answer), "bunter-knobel (BUNTER KNOBEL) 1.0\n");
  }
  // Back to German, language 0, since the loop ends in English and later tests in this process
  // would otherwise start with it.
  services::ChooseLanguage(0);
}

TEST(CommandLine, TheLanguageBeforeOrAfterHelpChoosesItsLanguage) {
  // In the third case --force stands without --record and --bogus is unknown, yet neither is a
  // problem once --help has been read; the language between them still counts.
  for (const std::vector<std::string_view>& arguments :
       {std::vector<std::string_view>{"--language=en", "--help"},
        {"--help", "--language", "en"},
        {"--help", "--force", "--language=en", "--bogus"}}) {
    const auto line = Read(arguments);
    ASSERT_TRUE(line.answer) << arguments[0];
    EXPECT_FALSE(line.problem) << *line.problem;
    EXPECT_EQ(line.options.language, services::LanguageOf("en")) << arguments[0];
  }
  // What is wrong after the answer's option stops the reading, without a problem.
  const auto stopped = Read({"--help", "--bogus", "--language=en"});
  // Reading ends at --bogus, so the --language=en behind it is not reached and the language stays
  // unset, which differs from 0, German.
  EXPECT_TRUE(stopped.answer);
  EXPECT_FALSE(stopped.problem);
  EXPECT_FALSE(stopped.options.language);
}

// Codes are matched by case: en is a language, EN is refused with the list of valid codes.
TEST(CommandLine, TheLanguageIsACodeOfATranslationFile) {
  EXPECT_EQ(Read({"--language=en"}).options.language, services::LanguageOf("en"));
  EXPECT_EQ(Read({"--language", "de"}).options.language, 0);
  const auto wrong = Read({"--language=EN"});
  ASSERT_TRUE(wrong.problem);
  EXPECT_EQ(*wrong.problem,
            "bunter-knobel: invalid language 'EN': one of de, en\n"
            "Try 'bunter-knobel --help' for more information.\n");
}

}  // namespace
