// The window choices remembered between runs (fullscreen, colour view), in a small text file.
#include "desktop/settings_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <system_error>

namespace desktop {
namespace {

constexpr std::string_view kHeader =
    "# BUNTER KNOBEL: the window's choices, remembered between runs; see bunter-knobel(6).\n";
// Larger than any settings file the game writes; a larger one is not a settings file.
constexpr std::size_t kMostBytes = 4096;

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::string Why(const std::filesystem::path& file, const std::string& what) {
  return "bunter-knobel: " + file.string() + ": " + what;
}

LoadedSettings Defaults(const std::filesystem::path& file, const std::string& what) {
  return {Settings{}, Why(file, what + "; the defaults are used")};
}

// The settings in `text`, or the number of the first line that is none of them.
std::optional<Settings> Parse(std::string_view text, int& badLine) {
  Settings settings;
  badLine = 0;
  while (!text.empty()) {
    ++badLine;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    line = Trimmed(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return {};
    const std::string_view name = Trimmed(line.substr(0, equals));
    const std::string_view value = Trimmed(line.substr(equals + 1));
    if (name == "fullscreen" && (value == "yes" || value == "no")) {
      settings.fullscreen = value == "yes";
    } else if (name == "view" && (value == "normal" || value == "colour-blind")) {
      settings.view =
          value == "normal" ? platform::ColourView::Normal : platform::ColourView::ColourBlind;
    } else {
      return {};
    }
  }
  return settings;
}

std::string Text(const Settings& settings) {
  return std::string(kHeader) + "fullscreen = " + (settings.fullscreen ? "yes" : "no") +
         "\nview = " + (settings.view == platform::ColourView::Normal ? "normal" : "colour-blind") +
         "\n";
}

}  // namespace

std::optional<std::filesystem::path> SettingsPath(const char* xdgConfigHome, const char* home) {
  std::filesystem::path base;
  if (xdgConfigHome != nullptr && *xdgConfigHome != '\0') {
    base = xdgConfigHome;
  } else if (home != nullptr && *home != '\0') {
    base = std::filesystem::path(home) / ".config";
  } else {
    return {};
  }
  return base / "bunter-knobel" / "settings";
}

LoadedSettings LoadSettings(const std::filesystem::path& file) {
  const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return {};
    return Defaults(file, std::strerror(errno));
  }
  std::string text(kMostBytes + 1, '\0');
  std::size_t size = 0;
  ssize_t got = 0;
  while (size < text.size() && (got = read(fd, text.data() + size, text.size() - size)) > 0)
    size += std::size_t(got);
  const int readError = got < 0 ? errno : 0;
  close(fd);
  if (readError != 0) return Defaults(file, std::strerror(readError));
  if (size > kMostBytes) return Defaults(file, "too large");
  text.resize(size);
  int badLine = 0;
  const auto settings = Parse(text, badLine);
  if (!settings) return Defaults(file, "line " + std::to_string(badLine) + " is garbled");
  return {*settings, std::nullopt};
}

std::optional<std::filesystem::path> WriteNewSettingsFile(const std::filesystem::path& file,
                                                          const Settings& settings,
                                                          std::string& problem) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (error) {
    problem = Why(file.parent_path(), error.message());
    return {};
  }
  std::string name = file.string() + ".XXXXXX";
  const int fd = mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) {
    problem = Why(file.parent_path(), std::strerror(errno));
    return {};
  }
  const std::string text = Text(settings);
  const bool written =
      write(fd, text.data(), text.size()) == ssize_t(text.size()) && fsync(fd) == 0;
  const int writeError = errno;
  if (close(fd) != 0 || !written) {
    problem = Why(name, std::strerror(written ? errno : writeError));
    unlink(name.c_str());
    return {};
  }
  return name;
}

std::optional<std::string> PutInPlace(const std::filesystem::path& written,
                                      const std::filesystem::path& file) {
  if (rename(written.c_str(), file.c_str()) == 0) return {};
  const std::string problem = Why(file, std::strerror(errno));
  unlink(written.c_str());
  return problem;
}

std::optional<std::string> SaveSettings(const std::filesystem::path& file,
                                        const Settings& settings) {
  std::string problem;
  const auto written = WriteNewSettingsFile(file, settings, problem);
  if (!written) return problem;
  return PutInPlace(*written, file);
}

RememberedSettings::RememberedSettings(std::optional<std::filesystem::path> file)
    : file_(std::move(file)) {
  if (!file_) return;
  LoadedSettings loaded = LoadSettings(*file_);
  settings_ = loaded.settings;
  warning_ = std::move(loaded.warning);
}

std::optional<std::string> RememberedSettings::Choose(const Settings& settings) {
  if (settings == settings_) return {};
  settings_ = settings;
  if (!file_) return {};
  return SaveSettings(*file_, settings);
}

}  // namespace desktop
