// The mouse pointer: a small arrow drawn in picture pixels, enlarged to the window's scale.
#include "platform/sdl/pointer_cursor.h"

#include <SDL.h>

#include <array>
#include <string_view>

namespace platform::sdl {

namespace {

// '#' black outline, 'o' white inside, blank transparent; the tip is the hot spot.
constexpr std::array<std::string_view, 17> kArrow = {
    "#          ",  //
    "##         ",  //
    "#o#        ",  //
    "#oo#       ",  //
    "#ooo#      ",  //
    "#oooo#     ",  //
    "#ooooo#    ",  //
    "#oooooo#   ",  //
    "#ooooooo#  ",  //
    "#oooooooo# ",  //
    "#ooooo#####",  //
    "#oo#oo#    ",  //
    "#o# #oo#   ",  //
    "##  #oo#   ",  //
    "#    #oo#  ",  //
    "     #oo#  ",  //
    "      ##   ",  //
};

// Gives a new cursor that the caller must free, or null when the image or the cursor cannot be
// made.
SDL_Cursor* ArrowCursor(int scale) {
  const int width = int(kArrow[0].size());
  const int height = int(kArrow.size());
  SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, width * scale, height * scale, 32,
                                                      SDL_PIXELFORMAT_ARGB8888);
  if (image == nullptr) return nullptr;
  // Starts fully transparent, so the blanks of the arrow can simply be skipped.
  SDL_FillRect(image, nullptr, SDL_MapRGBA(image->format, 0, 0, 0, 0));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const char pixel = kArrow[std::size_t(y)][std::size_t(x)];
      if (pixel == ' ') continue;
      const Uint8 level = pixel == 'o' ? 255 : 0;
      // At scale 3 the cell at x = 2, y = 4 fills the 3 × 3 block that starts at pixel (6, 12).
      const SDL_Rect block{x * scale, y * scale, scale, scale};
      SDL_FillRect(image, &block, SDL_MapRGBA(image->format, level, level, level, 255));
    }
  }
  SDL_Cursor* cursor = SDL_CreateColorCursor(image, 0, 0);
  // The cursor has its own copy of the pixels, so the image is freed whether or not the cursor was
  // made.
  SDL_FreeSurface(image);
  return cursor;
}

}  // namespace

PointerCursor::~PointerCursor() {
  if (cursor_ != nullptr) SDL_FreeCursor(cursor_);
}

void PointerCursor::Use(int scale) {
  // scale_ starts at 0, so the first positive scale always builds a cursor; later layouts at the
  // same scale cost nothing.
  if (scale == scale_) return;
  SDL_Cursor* cursor = ArrowCursor(scale);
  // On failure the old cursor and scale_ both stay, so the next call with this scale tries again.
  if (cursor == nullptr) return;
  // The new cursor takes over before the old one is freed, so the pointer in use is not the one
  // destroyed.
  SDL_SetCursor(cursor);
  if (cursor_ != nullptr) SDL_FreeCursor(cursor_);
  cursor_ = cursor;
  scale_ = scale;
}

}  // namespace platform::sdl
