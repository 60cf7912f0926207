// Lets SDL's last wake-up reach a window before the window is destroyed.
#pragma once

struct SDL_Window;

namespace platform::sdl {

// SDL wakes its own event wait by sending an event to the window over a second X connection.
// When such a wake-up reaches the X server after the window is gone, the server answers
// BadWindow, and Xlib's default handler ends the program with status 1 when SDL closes that
// connection. Two round trips on the window's own connection give the server time to deliver
// the wake-up first.
void SettleWakeUps(SDL_Window* window);

}  // namespace platform::sdl
