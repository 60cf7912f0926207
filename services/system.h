// The services' link to the platform, the check point, and the one way out of the program.
#pragma once

#include <cstdint>
#include <source_location>

#include "platform/platform.h"

namespace services {

// Thrown by End: unwinds to the program's outermost loop, which returns the status. It is no
// std::exception and nothing else catches it.
struct ProgramEnd {
  int exitStatus;
};

// The services run on `platform` for as long as this lives, one platform at a time: a second
// attachment while one lives throws std::logic_error, so no pointer to `platform` outlives it.
// It leaves the services' state as it finds it; a fresh run of the program (shell/fresh_run.h)
// holds the one attachment and gives every part of the state its start value.
class Attachment {
 public:
  explicit Attachment(platform::Platform& platform);
  ~Attachment();
  Attachment(const Attachment&) = delete;
  Attachment& operator=(const Attachment&) = delete;
};

// Every service's state as at program start.
void ResetServices();

// The display test: -1 (all bits set, true) for a 640×480 16-colour screen, 0 otherwise.
std::int16_t IsVgaDisplay();

// The game's check point, called at the start of every service operation and at every tick of a
// pause: lets the platform deliver input, ends the program on a break request and acts on the
// F10 trap.
void CheckPoint();

// One wait of a waiting loop: until `deadline`, input or the next clock tick, whichever comes
// first. A break request ends the program at that tick. The waits inside one operation (the
// beep, a full tone queue, a held mouse button, the start of a tone) have no check point, and
// the trap waits for the game's; a break request is still honoured within a tick.
void Await(platform::Cycles deadline);

// Waits for queued tones, returns the display to text, and ends the program.
[[noreturn]] void End();

// The error report of a service called with an invalid argument (error 5), naming the
// place of the call; then the program ends.
[[noreturn]] void ReportError(std::source_location where);

}  // namespace services
