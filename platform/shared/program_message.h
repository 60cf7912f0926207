// The desktop program's messages on the terminal, each after the program's name as the system's
// own tools write theirs: "bunter-knobel: no sound: ...".
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace platform {

// "bunter-knobel: TEXT".
inline std::string ProgramMessage(std::string_view text) {
  return "bunter-knobel: " + std::string(text);
}

// ProgramMessage(text) as a line on `stream`.
inline void WriteProgramMessage(std::string_view text, std::FILE* stream = stderr) {
  std::fputs((ProgramMessage(text) + '\n').c_str(), stream);
}

}  // namespace platform
