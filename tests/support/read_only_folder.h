// A folder where nothing can be made, for everyone who runs the tests: root included, whom the
// permission bits do not stop, so that a test run as root (as CI runs) meets a refusal too.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace test_support {

class ReadOnlyFolder {
 public:
  // For root, a read-only file system mounted on a new folder (EROFS); for another user, a
  // folder without write permission (EACCES). Nothing where root may not mount.
  static std::optional<ReadOnlyFolder> Make();
  ReadOnlyFolder(ReadOnlyFolder&& other) noexcept;
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(ReadOnlyFolder&&) = delete;
  ~ReadOnlyFolder();

  const std::filesystem::path& Path() const { return path_; }
  // The system's reason for refusing a new file here, as strerror gives it.
  const std::string& Reason() const { return reason_; }

 private:
  ReadOnlyFolder(std::filesystem::path path, bool mounted, std::string reason)
      : path_(std::move(path)), mounted_(mounted), reason_(std::move(reason)) {}

  std::filesystem::path path_;
  bool mounted_ = false;
  std::string reason_;
};

}  // namespace test_support
