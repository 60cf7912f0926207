// A pseudo-terminal for the program under test: what it writes there, and the terminal's state.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <termios.h>

namespace e2e {

// The test holds both sides: the child opens the device by name (ControllingTerminal), the test
// reads what the child wrote and types on the keyboard side.
class PseudoTerminal {
 public:
  PseudoTerminal();
  ~PseudoTerminal();
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  const std::filesystem::path& Device() const { return device_; }
  termios Settings() const;
  // As they were when the terminal was made, before any child had it.
  const termios& SettingsAtStart() const { return atStart_; }
  // Everything written to the terminal so far.
  std::string Output();
  // As if typed: Ctrl+C is "\x03".
  void Type(std::string_view keys) const;

 private:
  int master_ = -1, slave_ = -1;
  std::filesystem::path device_;
  std::string output_;
  termios atStart_{};
};

// Whether two terminal states are the same in every flag and control character.
bool SameSettings(const termios& a, const termios& b);

}  // namespace e2e
