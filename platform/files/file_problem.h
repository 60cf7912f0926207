// How every program says what went wrong with a file, reading or writing: the file, then why.
#pragma once

#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform::files {

// "FILE: WHAT", as in "/home/ada/.config/bunter-knobel/settings: Permission denied".
inline std::string FileProblem(const std::filesystem::path& file, std::string_view what) {
  return file.string() + ": " + std::string(what);
}

// The file and the system's reason for the errno `error`.
inline std::string FileProblem(const std::filesystem::path& file, int error) {
  return FileProblem(file, std::strerror(error));
}

}  // namespace platform::files
