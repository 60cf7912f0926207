// Keeps the display and sound libraries from writing to stderr when they find no server or card.
#pragma once

namespace platform::sdl {

// Display and sound libraries complain on stderr when they find no server or card. Having none
// is no error for this program, and the terminal is to stay as the user left it. The libraries'
// own log hooks take the complaints, so stderr stays untouched for every other thread: the
// audio thread, a sanitizer's report. With KNOBEL_DEBUG=1 in the environment they are left to
// speak, and SDL logs all it has to say. Call before SDL starts its video or sound system;
// further calls do nothing.
void QuietLibraries();

}  // namespace platform::sdl
