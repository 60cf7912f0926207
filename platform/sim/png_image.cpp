// Indexed-colour PNG files through libpng's simplified interface, which handles its errors
// without jumps through our frames.
#include "platform/sim/png_image.h"

#include <png.h>

#include <array>

#include "platform/files/file_output.h"
#include "platform/files/file_problem.h"

namespace platform::sim {

std::optional<std::string> WriteIndexedPng(const std::string& path, const Display& display,
                                           ColourView view) {
  std::array<png_byte, 3 * 16> colormap;
  const std::array<Rgb, 16> visible = VisibleColours(display.palette, view);
  for (std::size_t i = 0; i < visible.size(); ++i) {
    const Rgb rgb = visible[i];
    colormap[3 * i] = rgb.r;
    colormap[3 * i + 1] = rgb.g;
    colormap[3 * i + 2] = rgb.b;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = kScreenWidth;
  image.height = kScreenHeight;
  image.format = PNG_FORMAT_RGB_COLORMAP;
  image.colormap_entries = display.palette.size();  // 16 entries: the file gets 4-bit pixels
  // Made in memory, so that the file is written by the one writer that checks every step.
  std::string png(PNG_IMAGE_PNG_SIZE_MAX(image), '\0');
  png_alloc_size_t size = png.size();
  const bool made = png_image_write_to_memory(&image, png.data(), &size, 0, display.pixels.data(),
                                              kScreenWidth, colormap.data()) != 0;
  const std::string why = image.message;
  png_image_free(&image);
  if (!made) return files::FileProblem(path, why);
  png.resize(size);
  return files::WriteWholeFile(path, png);
}

std::optional<IndexedImage> ReadIndexedPng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return std::nullopt;
  if ((image.format & PNG_FORMAT_FLAG_COLORMAP) == 0) {
    png_image_free(&image);
    return std::nullopt;
  }
  // A palette file read into a colour map keeps its indices: the colour numbers.
  image.format = PNG_FORMAT_RGB_COLORMAP;
  IndexedImage result;
  result.width = int(image.width);
  result.height = int(image.height);
  result.pixels.resize(PNG_IMAGE_SIZE(image));
  std::vector<png_byte> colormap(PNG_IMAGE_COLORMAP_SIZE(image));
  if (png_image_finish_read(&image, nullptr, result.pixels.data(), 0, colormap.data()) == 0)
    return std::nullopt;
  for (std::size_t i = 0; i < image.colormap_entries; ++i)
    result.palette.push_back({colormap[3 * i], colormap[3 * i + 1], colormap[3 * i + 2]});
  return result;
}

}  // namespace platform::sim
