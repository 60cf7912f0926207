// The file a session is recorded into: made new, or replaced only when the player says so; a
// line that cannot be written ends the recording, said once, while the game plays on.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

#include "platform/files/file_output.h"

namespace desktop {

class RecordFile {
 public:
  // The file open for writing, or what stands in the way (one line, without the program's name).
  static std::variant<RecordFile, std::string> Open(const std::filesystem::path& path,
                                                    bool replace);

  // One line of the recording, in the file at once. The first that cannot be written is said
  // on standard error, and nothing more is written.
  void Line(std::string_view line);
  // Closes the file; whether the whole recording is in it.
  bool Finish();

 private:
  explicit RecordFile(platform::files::AppendingFile file) : file_(std::move(file)) {}
  void Stop(const std::string& problem);

  platform::files::AppendingFile file_;
  bool stopped_ = false;
};

}  // namespace desktop
