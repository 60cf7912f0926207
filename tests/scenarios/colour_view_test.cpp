// The colour-blind view of the runner changes what its snapshots show, and nothing of the game.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "platform/sim/png_image.h"
#include "tools/sim_runner.h"

namespace {

// The fixed clock gives both runs the same secret code, so any difference between them comes from
// the view line put in front.
constexpr std::string_view kRound =
    "clock 36000\nwait 0.5\nkey F2\nwait 3\ntype 12345\nwait 4\nsnap board.png\n";

TEST(ColourViewRun, ChangesNoColourNumberKeyOrToneOnlyTheSnapshotsPalette) {
  const auto normal = tools::RunScript(platform::sim::ParseScript(kRound));
  const auto viewed =
      tools::RunScript(platform::sim::ParseScript("view colour-blind\n" + std::string(kRound)));
  const platform::Display& a = normal.platform->Snapshots().at("board.png");
  const platform::Display& b = viewed.platform->Snapshots().at("board.png");
  // The snapshots in memory agree even in their palettes: the view takes effect only when
  // WriteOutputs writes the files, so the PNG has to be read back.
  EXPECT_EQ(a.pixels, b.pixels);
  EXPECT_EQ(a.palette, b.palette);
  EXPECT_EQ(tools::TonesTable(*normal.platform), tools::TonesTable(*viewed.platform));
  EXPECT_EQ(tools::EventsTable(*normal.platform), tools::EventsTable(*viewed.platform));

  const std::filesystem::path dir =
      std::filesystem::path(std::getenv("KNOBEL_BUILD_DIR") ? std::getenv("KNOBEL_BUILD_DIR")
                                                            : ".") /
      "colour-view";
  tools::WriteOutputs(*viewed.platform, dir);
  const auto png = platform::sim::ReadIndexedPng((dir / "board.png").string());
  // An assertion, because the lines below dereference png.
  ASSERT_TRUE(png);
  EXPECT_EQ(png->pixels, std::vector<std::uint8_t>(a.pixels.begin(), a.pixels.end()));
  // The two arrays run in parallel: entry k of one names the colour number whose replacement is
  // entry k of the other.
  for (std::size_t k = 0; k < platform::kPegColourNumbers.size(); ++k) {
    EXPECT_EQ(png->palette.at(platform::kPegColourNumbers[k]), platform::kColourBlindPegColours[k]);
  }
  // The background keeps its dark green in the written file.
  EXPECT_EQ(png->palette.at(0), (platform::Rgb{0, 85, 0}));
}

}  // namespace
