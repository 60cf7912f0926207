// knobel-render-icon SIZE FILE.png: the game's red peg, drawn by the game itself, as an icon.
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/shared/guarded_main.h"
#include "platform/sim/script.h"
#include "platform/sim/sim_platform.h"
#include "round/pieces.h"
#include "services/screen_state.h"
#include "services/system.h"
#include "shell/fresh_run.h"

namespace {
// A peg covers its corner and the 32 pixels right of and below it.
constexpr int kPegSize = 33;
constexpr int kCorner = 100;

// The red peg drawn on a cleared graphics screen, as RGBA nearest-neighbour scaled from its
// 33×33 pixels to size×size.
std::vector<png_byte> PegIcon(int size) {
  services::SetScreenMode(services::kGraphicsMode);
  rounds::SetPieces();
  rounds::DrawPiece(rounds::RedPeg, kCorner, kCorner);

  const platform::Display& display = services::Screen().display;
  std::vector<png_byte> rgba;
  rgba.reserve(std::size_t(size) * std::size_t(size) * 4);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // The peg's pixel under the centre of the icon's pixel.
      const int px = (2 * x + 1) * kPegSize / (2 * size), py = (2 * y + 1) * kPegSize / (2 * size);
      const int colour = display.Pixel(kCorner + px, kCorner + py);
      const platform::Rgb rgb = platform::RgbOf(display.palette[std::size_t(colour)]);
      rgba.insert(rgba.end(), {rgb.r, rgb.g, rgb.b, 255});
    }
  }
  return rgba;
}

int Run(int argc, char** argv) {
  const int size = argc == 3 ? std::atoi(argv[1]) : 0;
  if (size < 1 || size > 1024) {
    std::fprintf(stderr, "usage: knobel-render-icon SIZE FILE.png\n");
    return 2;
  }
  platform::sim::SimPlatform platform(platform::sim::ParseScript(""));
  const shell::FreshRun run(platform);
  const std::vector<png_byte> rgba = PegIcon(size);
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(size);
  image.height = png_uint_32(size);
  image.format = PNG_FORMAT_RGBA;
  const bool written = png_image_write_to_file(&image, argv[2], 0, rgba.data(), 0, nullptr) != 0;
  png_image_free(&image);
  if (!written) {
    std::fprintf(stderr, "knobel-render-icon: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return platform::GuardedMain("knobel-render-icon", [&] { return Run(argc, argv); });
}
