// A wake-up that reaches a window already gone is dropped instead of ending the program.
#pragma once

namespace platform::sdl {

// SDL wakes its own event wait by sending an event to the window over a second X connection,
// also from the thread that closes the window. The X server keeps the order of requests only
// within one connection, so the wake-up can reach it after the window's own connection has
// destroyed the window; the server then answers BadWindow, which Xlib's default handler turns
// into an exit with status 1 when SDL closes that connection. The wake-up has nothing left to
// wake, so that error is ignored, whatever the order; every other one goes on to the handler
// there was. Call before SDL starts its video system, whose own handler passes errors on to the
// one it found; further calls do nothing.
void IgnoreLateWakeUps();

}  // namespace platform::sdl
