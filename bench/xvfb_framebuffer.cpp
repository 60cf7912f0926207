// Xvfb's screen as its framebuffer file shows it.
#include "bench/xvfb_framebuffer.h"

#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

// Maps an XWD file read-only and answers questions about its pixels straight from the mapping. The
// constructor checks the header and derives the start of the pixels, the line length and the
// colour masks, on which the other methods build their addresses and values. As the mapping is
// shared with the file, later reads show later drawing, whereas Copy keeps one moment that Differs
// can hold against the present.
Framebuffer::Framebuffer(const char* path) {
  const int fd = open(path, O_RDONLY);
  struct stat info{};
  if (fd < 0 || fstat(fd, &info) != 0) throw std::runtime_error("cannot open the framebuffer");
  size_ = std::size_t(info.st_size);
  void* map = mmap(nullptr, size_, PROT_READ, MAP_SHARED, fd, 0);
  // The mapping outlives the descriptor, so only munmap is left for the destructor.
  close(fd);
  if (map == MAP_FAILED) throw std::runtime_error("cannot map the framebuffer");
  bytes_ = static_cast<const std::uint8_t*>(map);
  // Big-endian header fields: 0 header size, 7 byte order, 11 bits per pixel, 12 bytes per
  // line, 14…16 the red, green and blue masks, 19 the number of colour map entries.
  if (Field(11) != 32 || Field(7) != 0) throw std::runtime_error("unexpected framebuffer format");
  // The colour map, 12 bytes an entry, lies between header and pixels: a header of 100 bytes and
  // 256 entries put them at 100 + 3072 = 3172.
  pixelsAt_ = Field(0) + std::size_t(Field(19)) * 12;
  bytesPerLine_ = Field(12);
  for (int i = 0; i < 3; ++i) masks_[std::size_t(i)] = Field(14 + i);
}

Framebuffer::~Framebuffer() {
  munmap(const_cast<std::uint8_t*>(bytes_), size_);
}

std::uint32_t Framebuffer::ValueOf(platform::Rgb rgb) const {
  const std::uint8_t channels[3] = {rgb.r, rgb.g, rgb.b};
  std::uint32_t value = 0;
  // The trailing zero bits of a mask are its channel's shift: mask 0xff0000 gives 16, so red 0x12
  // becomes 0x120000.
  for (int i = 0; i < 3; ++i)
    value |= std::uint32_t(channels[i]) << __builtin_ctz(masks_[std::size_t(i)]);
  return value;
}

std::uint32_t Framebuffer::At(int x, int y) const {
  std::uint32_t value;
  std::memcpy(&value, bytes_ + pixelsAt_ + std::size_t(y) * bytesPerLine_ + std::size_t(x) * 4, 4);
  return value;
}

const std::uint8_t* Framebuffer::Row(const Area& area, int y) const {
  return bytes_ + pixelsAt_ + std::size_t(area.y + y) * bytesPerLine_ + std::size_t(area.x) * 4;
}

// Rows are packed without the rest of the screen line between them; Differs expects this layout
// and an area of the same size.
std::vector<std::uint32_t> Framebuffer::Copy(const Area& area) const {
  std::vector<std::uint32_t> copy(std::size_t(area.width) * std::size_t(area.height));
  for (int y = 0; y < area.height; ++y)
    std::memcpy(copy.data() + std::size_t(y) * std::size_t(area.width), Row(area, y),
                std::size_t(area.width) * 4);
  return copy;
}

bool Framebuffer::Differs(const Area& area, const std::vector<std::uint32_t>& copy) const {
  for (int y = 0; y < area.height; ++y)
    if (std::memcmp(copy.data() + std::size_t(y) * std::size_t(area.width), Row(area, y),
                    std::size_t(area.width) * 4) != 0)
      return true;
  return false;
}

std::uint32_t Framebuffer::Field(int index) const {
  const std::uint8_t* p = bytes_ + std::size_t(index) * 4;
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}
