// A language that no file of the project knows: the French translation that this test's build
// writes (tests/tools/CMakeLists.txt) is compiled into this program alone, and the unchanged game
// plays in it; what it leaves out shows in German.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sim/script.h"
#include "services/text.h"
#include "tools/sim_runner.h"

namespace {

TEST(FrenchGame, IsAChoiceWithoutACodeChangeAndShowsGermanWhereItLacksAText) {
  const std::vector<std::string_view> codes(services::LanguageCodes().begin(),
                                            services::LanguageCodes().end());
  EXPECT_EQ(codes, (std::vector<std::string_view>{"de", "en", "fr"}));

  const auto run = tools::RunScript(
      platform::sim::ParseScript("language fr\nwait 1\nkey F1\nwait 0.5\nsnap help.png\n"));
  const std::string events = tools::EventsTable(*run.platform);
  for (const char* line : {
           "print 20 33 <F1>  AIDE\n",
           "print 23 33 <F2>  FACILE\n",
           "print 26 33 <F3>  ARDU\n",
           "print 29 33 <ESC> FIN\n",
           // The credits box has no French: German, as the game writes it.
           "print 11 31 │ EIN FARBENRATESPIEL\n",
           // The rules page: French where the file has the line, German where it has not.
           "print 7 15 Trouvez la bonne combinaison parmi cinq couleurs.\n",
           "print 8 15 kombination herausgefunden werden.\n",
       }) {
    EXPECT_NE(events.find(line), std::string::npos) << line << events;
  }
}

}  // namespace
