// The scanline flood fill: explicit working storage, no recursion.
#include "services/drawing_fill.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace services {
namespace {
using platform::kScreenHeight;
using platform::kScreenWidth;

struct Span {
  int y, left, right;
};

std::uint8_t* Row(ScreenState& screen, int y) {
  return &screen.display.Pixel(0, y);
}

// The first byte in [from, to) that is not `value`, compared eight at a time: most of a fill's
// time goes into scanning rows it has already painted.
const std::uint8_t* FindOther(const std::uint8_t* from, const std::uint8_t* to,
                              std::uint8_t value) {
  const std::uint64_t repeated = 0x0101010101010101ULL * value;
  for (std::uint64_t word; to - from >= 8; from += 8) {
    std::memcpy(&word, from, sizeof word);
    if (word != repeated) break;
  }
  while (from < to && *from == value) ++from;
  return from;
}

// The first byte in [from, to) that is `value`, or `to`.
const std::uint8_t* Find(const std::uint8_t* from, const std::uint8_t* to, std::uint8_t value) {
  const void* found = std::memchr(from, value, std::size_t(to - from));
  return found != nullptr ? static_cast<const std::uint8_t*>(found) : to;
}

// One seed for each run of pixels in left…right of row y that are not of the border colour.
void SeedRuns(const std::uint8_t* row, int y, const Span& span, std::uint8_t border,
              std::vector<Point>& seeds) {
  const std::uint8_t* const end = row + span.right + 1;
  for (const std::uint8_t* run = FindOther(row + span.left, end, border); run < end;
       run = FindOther(Find(run, end, border), end, border))
    seeds.push_back({int(run - row), y});
}
}  // namespace

// The search paints each span it finds in the border colour, which marks it as done; only at
// the end do the spans get the fill colour. So the region is the same whatever the fill colour
// is: a pixel already of the fill colour is passable like any other, and only the border colour
// bounds the region. The game itself always fills with the border colour.
void FillRegion(ScreenState& screen, Point start, int fill, int border) {
  if (start.x < 0 || start.y < 0 || start.x >= kScreenWidth || start.y >= kScreenHeight) return;
  const auto mark = std::uint8_t(border);

  std::vector<Point> seeds{start};
  std::vector<Span> spans;
  while (!seeds.empty()) {
    const Point seed = seeds.back();
    seeds.pop_back();
    std::uint8_t* row = Row(screen, seed.y);
    if (row[seed.x] == mark) continue;
    Span span{seed.y, seed.x, seed.x};
    while (span.left > 0 && row[span.left - 1] != mark) --span.left;
    span.right = int(Find(row + seed.x, row + kScreenWidth, mark) - row) - 1;
    std::fill(row + span.left, row + span.right + 1, mark);
    spans.push_back(span);
    if (seed.y > 0) SeedRuns(Row(screen, seed.y - 1), seed.y - 1, span, mark, seeds);
    if (seed.y < kScreenHeight - 1)
      SeedRuns(Row(screen, seed.y + 1), seed.y + 1, span, mark, seeds);
  }
  for (const Span& span : spans)
    std::fill(Row(screen, span.y) + span.left, Row(screen, span.y) + span.right + 1,
              std::uint8_t(fill));
  if (!spans.empty()) ++screen.display.version;
}

}  // namespace services
