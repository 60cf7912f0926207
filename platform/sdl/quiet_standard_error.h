// Keeps stderr quiet while a system library looks for a display or a sound card.
#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace platform::sdl {

// Display and sound libraries complain on stderr when they find no server or card. Having none
// is no error for this program, and the terminal is to stay as the user left it.
class QuietStandardError {
 public:
  QuietStandardError() : saved_(dup(STDERR_FILENO)) {
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(null, STDERR_FILENO);
    close(null);
  }
  ~QuietStandardError() {
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_;
};

}  // namespace platform::sdl
