// Xvfb's screen as its framebuffer file (Xvfb -fbdir) shows it: every drawing the server has
// done is there at once, read without a request to the server.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/vga.h"

// A rectangle of the screen, in screen pixels.
struct Area {
  int x, y, width, height;
};

// An XWD file of 32-bit pixels, mapped for reading.
class Framebuffer {
 public:
  explicit Framebuffer(const char* path);
  ~Framebuffer();
  Framebuffer(const Framebuffer&) = delete;
  Framebuffer& operator=(const Framebuffer&) = delete;

  // The pixel value of an RGB colour in this framebuffer's format.
  std::uint32_t ValueOf(platform::Rgb rgb) const;
  std::uint32_t ColourMask() const { return masks_[0] | masks_[1] | masks_[2]; }
  std::uint32_t At(int x, int y) const;
  // The pixels of `area`, row after row.
  std::vector<std::uint32_t> Copy(const Area& area) const;
  // Whether `area` shows anything other than `copy`, a Copy of it.
  bool Differs(const Area& area, const std::vector<std::uint32_t>& copy) const;

 private:
  std::uint32_t Field(int index) const;
  const std::uint8_t* Row(const Area& area, int y) const;

  const std::uint8_t* bytes_ = nullptr;
  std::size_t size_ = 0, pixelsAt_ = 0, bytesPerLine_ = 0;
  std::array<std::uint32_t, 3> masks_{};
};
