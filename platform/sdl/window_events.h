// Where a window's events arrive, for a wait that must end at the first of them.
#pragma once

struct SDL_Window;

namespace platform::sdl {

// The descriptor that turns readable when the window's display sends an event (the X
// connection), or -1 where the video driver has none to give.
int EventDescriptorOf(SDL_Window* window);

}  // namespace platform::sdl
