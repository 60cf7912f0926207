// Files read whole, or what went wrong said: the one way the programs read their files.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <variant>

namespace platform::files {

// Why a file was not read: the errno of the step that failed (open, read, close; EISDIR for a
// folder, EFBIG for a file over the size asked for) and "FILE: the reason" to say.
struct ReadFailure {
  int error = 0;
  std::string problem;
};

// The file's whole contents, at most `mostBytes` of them. A pipe or a device is read to its end
// too, so one that never ends (/dev/zero) is refused by its size as soon as it is over.
std::variant<std::string, ReadFailure> ReadWholeFile(const std::filesystem::path& path,
                                                     std::size_t mostBytes);

}  // namespace platform::files
