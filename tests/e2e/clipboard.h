// The X server's clipboard as another program on the display reads it: what a paste would give.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace e2e {

// Whether a program owns the clipboard of `display` now.
bool ClipboardOwned(const std::string& display);

// The clipboard's text (UTF-8) on `display`, asked of its owner once there is one; nothing when
// no owner has come and answered within `limit`.
std::optional<std::string> ClipboardText(const std::string& display,
                                         std::chrono::milliseconds limit);

}  // namespace e2e
