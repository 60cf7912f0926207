// The scanline flood fill: explicit working storage, no recursion.
#include "services/drawing_fill.h"

#include <algorithm>
#include <cstdint>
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

// One seed for each run of pixels in left…right of row y that are not of the border colour.
void SeedRuns(const std::uint8_t* row, int y, const Span& span, std::uint8_t border,
              std::vector<Point>& seeds) {
  bool inRun = false;
  for (int x = span.left; x <= span.right; ++x) {
    const bool open = row[x] != border;
    if (open && !inRun) seeds.push_back({x, y});
    inRun = open;
  }
}
}  // namespace

// The search paints each span it finds in the border colour, which marks it as done; only at
// the end do the spans get the fill colour. So the region is the same whatever the fill colour
// is: a pixel already of the fill colour is passable like any other, and only the border colour
// bounds the region. The game itself always fills with the border colour.
void FillRegion(ScreenState& screen, Point start, int fill, int border) {
  if (start.x < 0 || start.y < 0 || start.x >= kScreenWidth || start.y >= kScreenHeight) return;
  const auto mark = std::uint8_t(border);
  if (screen.display.Pixel(start.x, start.y) == mark) return;

  std::vector<Point> seeds{start};
  std::vector<Span> spans;
  while (!seeds.empty()) {
    const Point seed = seeds.back();
    seeds.pop_back();
    std::uint8_t* row = Row(screen, seed.y);
    if (row[seed.x] == mark) continue;
    Span span{seed.y, seed.x, seed.x};
    while (span.left > 0 && row[span.left - 1] != mark) --span.left;
    while (span.right < kScreenWidth - 1 && row[span.right + 1] != mark) ++span.right;
    std::fill(row + span.left, row + span.right + 1, mark);
    spans.push_back(span);
    if (seed.y > 0) SeedRuns(Row(screen, seed.y - 1), seed.y - 1, span, mark, seeds);
    if (seed.y < kScreenHeight - 1)
      SeedRuns(Row(screen, seed.y + 1), seed.y + 1, span, mark, seeds);
  }
  for (const Span& span : spans)
    std::fill(Row(screen, span.y) + span.left, Row(screen, span.y) + span.right + 1,
              std::uint8_t(fill));
  ++screen.display.version;
}

}  // namespace services
