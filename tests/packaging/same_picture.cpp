// same-picture A.png B.png: whether two indexed PNGs hold the same colour numbers and palette.
#include <cstdio>

#include "platform/sim/png_image.h"

// Compares two pictures and tells the result by exit status: 0 when they match, 1 when they
// differ, 2 when the arguments are wrong or a picture cannot be read.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: same-picture A.png B.png\n");
    return 2;
  }
  const auto a = platform::sim::ReadIndexedPng(argv[1]);
  const auto b = platform::sim::ReadIndexedPng(argv[2]);
  if (!a || !b) {
    // When neither can be read, the first is the one named.
    std::fprintf(stderr, "same-picture: cannot read %s\n", a ? argv[2] : argv[1]);
    return 2;
  }
  if (a->width != b->width || a->height != b->height || a->palette != b->palette) {
    std::printf("%s and %s differ in size or palette\n", argv[1], argv[2]);
    return 1;
  }
  long differing = 0;
  // Each comparison adds 0 or 1.
  for (std::size_t i = 0; i < a->pixels.size(); ++i) differing += a->pixels[i] != b->pixels[i];
  if (differing != 0) {
    std::printf("%s and %s differ in %ld pixels\n", argv[1], argv[2], differing);
    return 1;
  }
  return 0;
}
