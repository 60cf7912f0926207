// The file a session is recorded into: made new, or replaced only when the player says so; a
// line that cannot be written ends the recording, said once, while the game plays on.
#include "desktop/record_file.h"

#include <filesystem>
#include <system_error>

#include "platform/shared/program_message.h"

namespace desktop {

std::variant<RecordFile, std::string> RecordFile::Open(const std::filesystem::path& path,
                                                       bool replace) {
  auto opened = platform::files::AppendingFile::Open(
      path, replace ? platform::files::Opening::Replace : platform::files::Opening::New);
  if (auto* problem = std::get_if<std::string>(&opened)) {
    // A path that cannot be looked at (a folder closed to the user, a loop of links) has had its
    // reason said already, and nothing there to replace.
    std::error_code unknown;
    if (!replace && std::filesystem::exists(path, unknown))
      *problem += " (give --force to replace it)";
    return std::move(*problem);
  }
  return RecordFile(std::move(std::get<platform::files::AppendingFile>(opened)));
}

void RecordFile::Line(std::string_view line) {
  if (stopped_) return;
  if (auto problem = file_.Append(std::string(line) + "\n")) Stop(*problem);
}

bool RecordFile::Finish() {
  if (auto problem = file_.Close(); problem && !stopped_) Stop(*problem);
  return !stopped_;
}

void RecordFile::Stop(const std::string& problem) {
  stopped_ = true;
  platform::WriteProgramMessage(problem + "; the recording stops here, the game plays on");
}

}  // namespace desktop
