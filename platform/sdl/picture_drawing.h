// Writing the picture, and the cover over it, into a window surface at the viewport's scale.
#pragma once

#include "platform/colour_view.h"
#include "platform/picture_cover.h"
#include "platform/platform.h"
#include "platform/sdl/picture_changes.h"
#include "platform/shared/viewport.h"

struct SDL_Surface;

namespace platform::sdl {

// Each picture pixel of `area` becomes a scale × scale block of its colour through the palette
// as `view` shows it; where `cover` is given and not clear, its colour number stands for the
// picture's. The rest of the picture and the bars around the viewport are left as they are.
void DrawPicture(SDL_Surface& surface, const Display& display, const PictureCover* cover,
                 ColourView view, const Viewport& viewport,
                 const PictureArea& area = PictureArea::Whole());

}  // namespace platform::sdl
