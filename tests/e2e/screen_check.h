// What the real program's window shows, checked against the headless runner's golden pictures,
// which a person has looked at, through the window's scale.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/colour_view.h"
#include "platform/sim/png_image.h"
#include "tests/e2e/e2e_support.h"

namespace e2e {

// Where the picture is on the screen: its top-left corner and its scale.
struct Placement {
  int left, top, scale;
  // The screen pixel at the top left of picture pixel (x, y).
  std::pair<int, int> ScreenOf(int x, int y) const { return {left + x * scale, top + y * scale}; }
};

// A picture of tests/golden/scenarios/, e.g. "menu/menu.png"; read once and kept in a table.
// The name is a plain pointer, so that no compiler takes the picture for a temporary string's.
const platform::sim::IndexedImage& Golden(const char* name);

// A rectangle of picture pixels, inclusive of its first and exclusive of its end.
struct Area {
  int x, y, width, height;
};
inline constexpr Area kWholePicture{0, 0, platform::kScreenWidth, platform::kScreenHeight};

// What is wrong with `area` of the picture on `screen`, as showing the golden's pixels from
// (goldenX, goldenY) on: each picture pixel must be one block of the scale, of the colour that
// `view` shows for the golden's colour number. Empty when nothing is.
std::string AreaProblem(const XwdImage& screen, const Placement& at, Area area,
                        const platform::sim::IndexedImage& golden, int goldenX, int goldenY,
                        platform::ColourView view = platform::ColourView::Normal);

// The whole picture as the golden.
std::string PictureProblem(const XwdImage& screen, const Placement& at,
                           const platform::sim::IndexedImage& golden,
                           platform::ColourView view = platform::ColourView::Normal);

// What is wrong with the text cells from (row, column) on as showing `cp437` in the game's font:
// `ink` where a glyph is set, `paper` elsewhere.
std::string TextProblem(const XwdImage& screen, const Placement& at, int row, int column,
                        std::string_view cp437, Rgb ink, Rgb paper);

// The pieces of the board, 33 × 33 pixels each, at their top-left corner (x, y): the peg of game
// colour 1…5, or the empty field. `part` is a part of the piece, from its corner.
inline constexpr int kPieceSize = 33;
inline constexpr int kEmptyField = 0;
inline constexpr Area kWholePiece{0, 0, kPieceSize, kPieceSize};
std::string PieceProblem(const XwdImage& screen, const Placement& at, int x, int y, int piece,
                         Area part = kWholePiece,
                         platform::ColourView view = platform::ColourView::Normal);

std::string PixelName(int x, int y);

}  // namespace e2e
