// The file a session is recorded into: made new, or replaced only when the player says so.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>

namespace desktop {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using RecordFile = std::unique_ptr<std::FILE, FileCloser>;

// The file open for writing, or what stands in the way (one line, without the program's name).
std::variant<RecordFile, std::string> OpenRecordFile(const std::filesystem::path& path,
                                                     bool replace);

}  // namespace desktop
