// Writing the picture, and the cover over it, into a window surface at the viewport's scale.
#include "platform/sdl/picture_drawing.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace platform::sdl {

namespace {

// One window row is expanded, its copies are memcpy'd.
template <typename Pixel>
void DrawPixels(SDL_Surface& surface, const Display& display, const PictureCover* cover,
                ColourView view, const Viewport& viewport, const PictureArea& area) {
  // The 16 colours are converted to the surface's format once per call, so the loops below only
  // index a table.
  const std::array<Rgb, 16> visible = VisibleColours(display.palette, view);
  std::array<Pixel, 16> colours;
  for (std::size_t i = 0; i < colours.size(); ++i)
    colours[i] = Pixel(SDL_MapRGB(surface.format, visible[i].r, visible[i].g, visible[i].b));
  const int scale = viewport.scale;
  // The area is cut to the columns and rows that ExtentOn gives for this surface, so the loops do
  // not run past that extent.
  const auto [columns, rows] = viewport.ExtentOn(surface.w, surface.h);
  const int left = area.left, right = std::min(area.left + area.columns, columns);
  const int bottom = std::min(area.top + area.rows, rows);
  // Without this return a negative width would become a huge rowBytes in the cast below. Too few
  // rows need no such check, since the loop then does not run.
  if (right <= left) return;
  const std::size_t rowBytes = std::size_t((right - left) * scale) * sizeof(Pixel);
  // Offsets are in bytes: with viewport.left 4, left 10, scale 2 and 4-byte pixels, drawing starts
  // (4 + 20) * 4 = 96 bytes into a row.
  auto* origin = static_cast<std::uint8_t*>(surface.pixels) +
                 (viewport.left + left * scale) * int(sizeof(Pixel));
  for (int y = area.top; y < bottom; ++y) {
    std::uint8_t* first = origin + (viewport.top + y * scale) * surface.pitch;
    auto* out = reinterpret_cast<Pixel*>(first);
    if (cover == nullptr) {
      for (int x = left; x < right; ++x)
        out = std::fill_n(out, scale, colours[display.Pixel(x, y)]);
    } else {
      for (int x = left; x < right; ++x) {
        const std::uint8_t covering = cover->Pixel(x, y);
        // The clear value is tested before masking; & 15 then keeps any other cover value inside
        // the 16-entry table.
        const std::uint8_t shown =
            covering == PictureCover::kClear ? display.Pixel(x, y) : covering & 15;
        out = std::fill_n(out, scale, colours[shown]);
      }
    }
    // At scale 1 there is nothing to copy. Only rowBytes are copied, so pixels beside the area
    // stay untouched.
    for (int copy = 1; copy < scale; ++copy)
      std::memcpy(first + copy * surface.pitch, first, rowBytes);
  }
}

}  // namespace

// Picks the pixel type by its size in bytes, so that one template serves each surface depth and
// the inner loops need no test for it.
void DrawPicture(SDL_Surface& surface, const Display& display, const PictureCover* cover,
                 ColourView view, const Viewport& viewport, const PictureArea& area) {
  switch (surface.format->BytesPerPixel) {
    case 1:
      DrawPixels<std::uint8_t>(surface, display, cover, view, viewport, area);
      break;
    case 2:
      DrawPixels<std::uint16_t>(surface, display, cover, view, viewport, area);
      break;
    case 4:
      DrawPixels<std::uint32_t>(surface, display, cover, view, viewport, area);
      break;
    default:  // SDL's window surfaces have one of the sizes above
      break;
  }
}

}  // namespace platform::sdl
