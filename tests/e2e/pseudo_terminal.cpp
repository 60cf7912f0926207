// A pseudo-terminal for the program under test: what it writes there, and the terminal's state.
#include "tests/e2e/pseudo_terminal.h"

#include <algorithm>
#include <stdexcept>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace e2e {

PseudoTerminal::PseudoTerminal() {
  master_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0)
    throw std::runtime_error("no pseudo-terminal");
  device_ = ptsname(master_);
  // Held open so that the terminal outlives the child and its state can be read afterwards.
  slave_ = open(device_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (slave_ < 0) throw std::runtime_error("cannot open " + device_.string());
  atStart_ = Settings();
}

PseudoTerminal::~PseudoTerminal() {
  close(slave_);
  close(master_);
}

termios PseudoTerminal::Settings() const {
  termios settings{};
  tcgetattr(slave_, &settings);
  return settings;
}

std::string PseudoTerminal::Output() {
  char buffer[256];
  for (ssize_t n; (n = read(master_, buffer, sizeof buffer)) > 0;) output_.append(buffer, n);
  return output_;
}

void PseudoTerminal::Type(std::string_view keys) const {
  if (write(master_, keys.data(), keys.size()) != ssize_t(keys.size()))
    throw std::runtime_error("cannot type on the terminal");
}

bool SameSettings(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::equal(a.c_cc, a.c_cc + NCCS, b.c_cc) &&
         cfgetispeed(&a) == cfgetispeed(&b) && cfgetospeed(&a) == cfgetospeed(&b);
}

}  // namespace e2e
