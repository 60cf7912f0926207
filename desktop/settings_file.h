// The window choices remembered between runs (fullscreen, colour view, sound, language), in a
// small text file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/colour_view.h"

namespace desktop {

// The file holds one choice a line, `#` starting a comment:
//   fullscreen = yes|no
//   view = normal|colour-blind
//   sound = on|off
//   language = de|en|… (the code of a translation file)
// A choice missing from the file keeps its default.
struct Settings {
  bool fullscreen = false;
  platform::ColourView view = platform::ColourView::Normal;
  bool sound = true;
  int language = 0;  // by the number of services::LanguageCodes, German first
  bool operator==(const Settings&) const = default;
};

// $XDG_CONFIG_HOME/bunter-knobel/settings, with ~/.config for an unset, empty or relative
// XDG_CONFIG_HOME (the base-directory rules ignore a relative one); nothing when neither is
// known.
std::optional<std::filesystem::path> SettingsPath(const char* xdgConfigHome, const char* home);

// The file as it was read: the settings it gives, and its lines as they stand, so that a
// rewrite changes only the choices and keeps every other line (comments, blanks, and lines of
// another version or a hand edit that this one does not know).
struct LoadedSettings {
  Settings settings{};
  std::vector<std::string> lines{};
  std::optional<std::string> warning{};  // unreadable or too large, or lines not known
};
// A missing file gives the defaults without a warning.
LoadedSettings LoadSettings(const std::filesystem::path& file);

// The text of a file that gives `settings`: `lines` with each choice's lines set to it and the
// choices they lack added at the end; a new file's text when there are no lines.
std::string SettingsText(const Settings& settings, const std::vector<std::string>& lines);

// The settings file replaced whole (synced, then renamed over the old one) or not at all.
// What went wrong, or nothing.
std::optional<std::string> SaveSettings(const std::filesystem::path& file, const std::string& text);

// The settings of a run: read once at start, written only when the player changes a remembered
// choice. A file with lines not known, or one that cannot be read, is left alone until then.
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
  std::vector<std::string> lines_;
  std::optional<std::string> warning_;
};

}  // namespace desktop
