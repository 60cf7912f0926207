// The picture and the cover over it as a window surface gets them: each pixel a block of the
// scale, the cover's colours through the same palette and view, the bars and the picture's own
// colour numbers left alone.
#include "platform/sdl/picture_drawing.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace platform::sdl {
namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

std::uint32_t PixelAt(const SDL_Surface& surface, int x, int y) {
  const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
  if (surface.format->BytesPerPixel == 2) return reinterpret_cast<const std::uint16_t*>(row)[x];
  return reinterpret_cast<const std::uint32_t*>(row)[x];
}

// What is wrong with picture pixel (x, y) on `surface`: it must be one block of the scale in
// `colour`.
std::string BlockProblem(const SDL_Surface& surface, const Viewport& viewport, int x, int y,
                         Rgb colour) {
  const std::uint32_t expected = SDL_MapRGB(surface.format, colour.r, colour.g, colour.b);
  for (int dy = 0; dy < viewport.scale; ++dy) {
    for (int dx = 0; dx < viewport.scale; ++dx) {
      if (PixelAt(surface, viewport.left + x * viewport.scale + dx,
                  viewport.top + y * viewport.scale + dy) != expected)
        return "picture pixel " + std::to_string(x) + "," + std::to_string(y) + " is off";
    }
  }
  return "";
}

struct Case {
  const char* name;
  int width, height;
  std::uint32_t format;
  ColourView view;
};

const Case kCases[] = {
    {"scale 2, 32 bits", 1280, 960, SDL_PIXELFORMAT_ARGB8888, ColourView::Normal},
    {"scale 1 between bars, 16 bits, colour-blind view", 1000, 700, SDL_PIXELFORMAT_RGB565,
     ColourView::ColourBlind},
    {"scale 3 between bars, colour-blind view", 2000, 1500, SDL_PIXELFORMAT_XRGB8888,
     ColourView::ColourBlind},
};

TEST(PictureDrawing, TheCoverShowsOverThePictureThroughItsPaletteAndViewAtEveryScale) {
  Display display;
  display.pixels.fill(4);     // red, a peg colour
  display.palette[0] = 0x10;  // the board's setting
  display.Pixel(101, 201) = 15;
  const auto untouched = display.pixels;
  PictureCover cover;
  for (int y = 200; y < 216; ++y) {
    for (int x = 100; x < 108; ++x) cover.Pixel(x, y) = 8;  // a cell of grey
  }
  cover.Pixel(300, 50) = 1;  // blue, a peg colour
  cover.Pixel(0, 0) = 0;     // colour 0, as the palette stands
  cover.Pixel(639, 479) = 15;

  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, c.width, c.height, 32, c.format));
    ASSERT_TRUE(surface);
    const std::uint32_t bar = SDL_MapRGB(surface->format, 1, 2, 3);
    SDL_FillRect(surface.get(), nullptr, bar);
    const Viewport viewport = Viewport::Fit(c.width, c.height);
    const auto colours = VisibleColours(display.palette, c.view);

    DrawPicture(*surface, display, &cover, c.view, viewport);
    EXPECT_EQ(BlockProblem(*surface, viewport, 50, 50, colours[4]), "");
    EXPECT_EQ(BlockProblem(*surface, viewport, 99, 200, colours[4]), "");
    EXPECT_EQ(BlockProblem(*surface, viewport, 100, 200, colours[8]), "");
    EXPECT_EQ(BlockProblem(*surface, viewport, 101, 201, colours[8]), "");
    EXPECT_EQ(BlockProblem(*surface, viewport, 107, 215, colours[8]), "");
    EXPECT_EQ(BlockProblem(*surface, viewport, 108, 215, colours[4]), "");
    EXPECT_EQ(BlockProblem(*surface, viewport, 300, 50, colours[1]), "");
    EXPECT_EQ(BlockProblem(*surface, viewport, 0, 0, RgbOf(0x10)), "");
    EXPECT_EQ(BlockProblem(*surface, viewport, 639, 479, colours[15]), "");
    if (viewport.left > 0) {
      EXPECT_EQ(PixelAt(*surface, viewport.left - 1, viewport.top), bar);
      EXPECT_EQ(PixelAt(*surface, viewport.left + 640 * viewport.scale, viewport.top), bar);
    }
    if (viewport.top > 0) {
      EXPECT_EQ(PixelAt(*surface, viewport.left, viewport.top - 1), bar);
    }

    // Without the cover, the picture alone.
    DrawPicture(*surface, display, nullptr, c.view, viewport);
    EXPECT_EQ(BlockProblem(*surface, viewport, 100, 200, colours[4]), "");
    EXPECT_EQ(BlockProblem(*surface, viewport, 101, 201, colours[15]), "");
    EXPECT_EQ(BlockProblem(*surface, viewport, 300, 50, colours[4]), "");
  }
  EXPECT_EQ(display.pixels, untouched);
}

TEST(PictureDrawing, AnAreaIsDrawnAloneAndTheRestStaysAsItWas) {
  Display display;
  display.pixels.fill(4);
  const PictureArea area{38, 61, 463, 335};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, c.width, c.height, 32, c.format));
    ASSERT_TRUE(surface);
    const Viewport viewport = Viewport::Fit(c.width, c.height);
    const auto colours = VisibleColours(display.palette, c.view);
    DrawPicture(*surface, display, nullptr, c.view, viewport);
    Display changed = display;
    changed.pixels.fill(2);
    DrawPicture(*surface, changed, nullptr, c.view, viewport, area);
    // The area's corners and edges take the new picture, its neighbours keep the old.
    for (const auto& [x, y] : {std::pair{38, 61}, std::pair{500, 61}, std::pair{38, 395},
                               std::pair{500, 395}, std::pair{200, 200}})
      EXPECT_EQ(BlockProblem(*surface, viewport, x, y, colours[2]), "") << x << "," << y;
    for (const auto& [x, y] : {std::pair{37, 61}, std::pair{501, 61}, std::pair{38, 60},
                               std::pair{500, 396}, std::pair{0, 0}, std::pair{639, 479}})
      EXPECT_EQ(BlockProblem(*surface, viewport, x, y, colours[4]), "") << x << "," << y;
  }
}

}  // namespace
}  // namespace platform::sdl
