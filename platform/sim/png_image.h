// Indexed-colour PNG files of the picture: its colour numbers and the palette that shows them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/colour_view.h"
#include "platform/platform.h"

namespace platform::sim {

struct IndexedImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;  // colour numbers, row by row from the top left
  std::vector<Rgb> palette;
};

// Writes the 640×480 picture, whole or not at all, as a 4-bit indexed PNG whose palette is the
// display's 16 entries as they stand, seen in `view`. What went wrong, or nothing.
std::optional<std::string> WriteIndexedPng(const std::string& path, const Display& display,
                                           ColourView view = ColourView::Normal);

// The colour numbers and palette of an indexed PNG; nothing for a file that is missing, broken
// or not indexed.
std::optional<IndexedImage> ReadIndexedPng(const std::string& path);

}  // namespace platform::sim
