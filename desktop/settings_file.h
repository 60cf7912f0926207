// The window choices remembered between runs (fullscreen, colour view), in a small text file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/colour_view.h"

namespace desktop {

// The file holds one choice a line, `#` starting a comment:
//   fullscreen = yes|no
//   view = normal|colour-blind
// A choice missing from the file keeps its default.
struct Settings {
  bool fullscreen = false;
  platform::ColourView view = platform::ColourView::Normal;
  bool operator==(const Settings&) const = default;
};

// $XDG_CONFIG_HOME/bunter-knobel/settings, with ~/.config for an unset or empty
// XDG_CONFIG_HOME; nothing when neither is known.
std::optional<std::filesystem::path> SettingsPath(const char* xdgConfigHome, const char* home);

struct LoadedSettings {
  Settings settings{};
  std::optional<std::string> warning{};  // the file is there but unreadable or garbled
};
// A missing file gives the defaults without a warning.
LoadedSettings LoadSettings(const std::filesystem::path& file);

// Replaces the file whole or not at all: the settings go into a new file beside it, which is
// then renamed over it. What went wrong, or nothing.
std::optional<std::string> SaveSettings(const std::filesystem::path& file,
                                        const Settings& settings);
// The two halves of SaveSettings: the new file, written and synced, and its rename.
std::optional<std::filesystem::path> WriteNewSettingsFile(const std::filesystem::path& file,
                                                          const Settings& settings,
                                                          std::string& problem);
std::optional<std::string> PutInPlace(const std::filesystem::path& written,
                                      const std::filesystem::path& file);

// The settings of a run: read once at start, written only when the player changes a remembered
// choice. An unreadable or garbled file is left alone until then.
class RememberedSettings {
 public:
  explicit RememberedSettings(std::optional<std::filesystem::path> file);
  const Settings& Current() const { return settings_; }
  const std::optional<std::string>& Warning() const { return warning_; }
  // The player chose `settings`; what went wrong saving them, or nothing.
  std::optional<std::string> Choose(const Settings& settings);

 private:
  std::optional<std::filesystem::path> file_;
  Settings settings_;
  std::optional<std::string> warning_;
};

}  // namespace desktop
