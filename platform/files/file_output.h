// Files written whole, or what went wrong said: the one way the programs write their files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform::files {

// What went wrong, as "FILE: the system's reason", or nothing.
using Problem = std::optional<std::string>;

// A file that must outlive a crash of the machine is synced to the disk before it replaces the
// old one; one that a run can make again needs only to be whole when the program ends.
enum class Durability { Written, Synced };

// Replaces `path` by `content` whole or not at all: a new file beside it, written to the end,
// synced where asked, closed, and renamed over it. The file keeps its mode; a symbolic link stays
// a link, and the file at its end is the one replaced. A path that holds no regular file (a
// device such as /dev/full, a pipe) is written in place: there is no file to replace.
Problem WriteWholeFile(const std::filesystem::path& path, std::string_view content,
                       Durability durability = Durability::Written);

// The two halves of WriteWholeFile for a regular file that is no link: the new file beside
// `path`, with the mode of the file there, written and closed (its name, or what went wrong),
// and its rename into place.
std::variant<std::filesystem::path, std::string> WriteBeside(const std::filesystem::path& path,
                                                             std::string_view content,
                                                             Durability durability);
Problem PutInPlace(const std::filesystem::path& written, const std::filesystem::path& path);

// How an appending file meets a file already there.
enum class Opening {
  New,      // keeps it: the problem is then EEXIST's
  Replace,  // starts it afresh
  Extend,   // writes on after its end; a missing file is made
};

// A file that grows while a session goes on. Each piece goes to the system at once, without a
// buffer of the program's, so a crash or a kill of the program keeps all before it; each write,
// and the close, is checked.
class AppendingFile {
 public:
  static std::variant<AppendingFile, std::string> Open(const std::filesystem::path& path,
                                                       Opening opening);
  AppendingFile(AppendingFile&& other) noexcept;
  AppendingFile& operator=(AppendingFile&& other) noexcept;
  AppendingFile(const AppendingFile&) = delete;
  AppendingFile& operator=(const AppendingFile&) = delete;
  ~AppendingFile();

  const std::filesystem::path& Path() const { return path_; }
  // All of `text` at the file's end.
  Problem Append(std::string_view text);
  // What was appended is on the disk when this returns, and so is the file's name where the
  // opening made the file.
  Problem Sync();
  // Closes the file; a write that the system could only refuse at the close is said here.
  Problem Close();

 private:
  AppendingFile(int fd, std::filesystem::path path, bool made)
      : fd_(fd), path_(std::move(path)), made_(made) {}

  int fd_ = -1;
  std::filesystem::path path_;
  bool made_ = false;  // the opening made the file, so its folder holds a new name
};

}  // namespace platform::files
