// What the real program's window shows, checked against the headless runner's golden pictures,
// which a person has looked at, through the window's scale.
#include "tests/e2e/screen_check.h"

#include <cstdint>
#include <map>
#include <stdexcept>

#include "services/font.h"
#include "tests/e2e/board_places.h"

namespace e2e {

namespace {

// The board after four clicks on the palette, whose pieces all other pieces are compared with:
// its palette row holds the five pegs, its entry row an empty field at field 5.
constexpr const char* kPiecesGolden = "clicks_on_pegs/four_fields.png";
// Field 5 of its entry row, still empty.
constexpr int kEmptyFieldX = LeftX(5), kEmptyFieldY = kEntryY;

// The 6-bit palette values behind a golden's colours.
std::array<std::uint8_t, 16> PaletteOf(const platform::sim::IndexedImage& golden) {
  std::array<std::uint8_t, 16> palette{};
  // Entries past the end of a shorter golden palette stay 0, and so does a colour that none of the
  // 64 values produces.
  for (std::size_t i = 0; i < palette.size() && i < golden.palette.size(); ++i)
    for (int value = 0; value < 64; ++value)
      if (platform::RgbOf(std::uint8_t(value)) == golden.palette[i])
        palette[i] = std::uint8_t(value);
  return palette;
}

std::string ColourName(const Rgb& c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// What is wrong with picture pixel (x, y) on the screen as one block of `expected`.
std::string PixelProblem(const XwdImage& screen, const Placement& at, int x, int y,
                         const Rgb& expected) {
  const auto [left, top] = at.ScreenOf(x, y);
  // The whole block has to fit before any of it is read: at scale 2 on a screen 1280 wide, a block
  // starting at 1278 passes and one at 1279 is reported.
  if (left < 0 || top < 0 || left + at.scale > screen.Width() || top + at.scale > screen.Height())
    return "picture pixel " + PixelName(x, y) + " is not on the screen";
  // Every screen pixel of the block is compared, so blended or shifted scaling shows up even where
  // the block's corner is right.
  for (int dy = 0; dy < at.scale; ++dy)
    for (int dx = 0; dx < at.scale; ++dx)
      if (const Rgb shown = screen.At(left + dx, top + dy); !(shown == expected))
        return "picture pixel " + PixelName(x, y) + " shows " + ColourName(shown) + " at " +
               PixelName(dx, dy) + " of its block instead of " + ColourName(expected);
  return "";
}

}  // namespace

std::string PixelName(int x, int y) {
  return std::to_string(x) + "," + std::to_string(y);
}

const platform::sim::IndexedImage& Golden(const char* name) {
  // References handed out stay valid while more pictures are read, since a std::map does not move
  // its elements. Nothing locks the table, so calls must not overlap between threads.
  static std::map<std::string, platform::sim::IndexedImage> read;
  if (const auto found = read.find(name); found != read.end()) return found->second;
  const std::string path = std::string(KNOBEL_GOLDEN_DIR) + "/" + name;
  auto golden = platform::sim::ReadIndexedPng(path);
  // AreaProblem indexes the pixels without a bounds check and relies on this size. A picture that
  // fails here is not stored, so the next call reads it again.
  if (!golden || golden->width != platform::kScreenWidth ||
      golden->height != platform::kScreenHeight)
    throw std::runtime_error("cannot read " + path);
  return read.emplace(name, std::move(*golden)).first->second;
}

std::string AreaProblem(const XwdImage& screen, const Placement& at, Area area,
                        const platform::sim::IndexedImage& golden, int goldenX, int goldenY,
                        platform::ColourView view) {
  // This search runs on every call, even for an area of one pixel, as when a caller checks a piece
  // pixel by pixel.
  const std::array<Rgb, 16> visible = VisibleColours(PaletteOf(golden), view);
  int differences = 0;
  std::string first;
  for (int y = 0; y < area.height; ++y) {
    for (int x = 0; x < area.width; ++x) {
      // The area must lie inside the golden: a column past its right edge would silently read from
      // the next row.
      const std::uint8_t number =
          golden.pixels[std::size_t((goldenY + y) * golden.width + goldenX + x)];
      const std::string problem =
          PixelProblem(screen, at, area.x + x, area.y + y, visible[number & 15]);
      // The count goes up only for a real problem, and the first one found, in row order, is the
      // one reported.
      if (!problem.empty() && differences++ == 0) first = problem;
    }
  }
  if (differences == 0) return "";
  return std::to_string(differences) + " pixels differ, first " + first;
}

std::string PictureProblem(const XwdImage& screen, const Placement& at,
                           const platform::sim::IndexedImage& golden, platform::ColourView view) {
  return AreaProblem(screen, at, kWholePicture, golden, 0, 0, view);
}

std::string TextProblem(const XwdImage& screen, const Placement& at, int row, int column,
                        std::string_view cp437, Rgb ink, Rgb paper) {
  constexpr int kCellWidth = 8, kCellHeight = 16;
  for (std::size_t i = 0; i < cp437.size(); ++i) {
    // The cast keeps codes from 128 up from turning negative where char is signed.
    const services::Glyph& glyph = services::GlyphOf(std::uint8_t(cp437[i]));
    // Rows and columns count from 1: row 2, column 3 starts at picture pixel (16, 16).
    const int left = (column - 1 + int(i)) * kCellWidth, top = (row - 1) * kCellHeight;
    for (int y = 0; y < kCellHeight; ++y) {
      for (int x = 0; x < kCellWidth; ++x) {
        // The highest bit is the leftmost pixel: x 0 tests 0x80, x 7 tests 0x01.
        const bool set = glyph[std::size_t(y)] & (0x80 >> x);
        if (const std::string problem =
                PixelProblem(screen, at, left + x, top + y, set ? ink : paper);
            !problem.empty())
          return "text cell " + std::to_string(row) + "," + std::to_string(column + int(i)) +
                 " is not '" + std::string(1, cp437[i]) + "': " + problem;
      }
    }
  }
  return "";
}

std::string PieceProblem(const XwdImage& screen, const Placement& at, int x, int y, int piece,
                         Area part, platform::ColourView view) {
  const int goldenX = piece == kEmptyField ? kEmptyFieldX : PaletteX(piece);
  const int goldenY = piece == kEmptyField ? kEmptyFieldY : kPaletteY;
  // The part's offset moves both sides alike, so a part is compared with the same part of the
  // model piece: {29, 0, 1, 33} compares only column 29 of each.
  return AreaProblem(screen, at, {x + part.x, y + part.y, part.width, part.height},
                     Golden(kPiecesGolden), goldenX + part.x, goldenY + part.y, view);
}

}  // namespace e2e
