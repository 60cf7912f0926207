// The screen: text and graphics modes, palette, foreground colour, pen, pixels and the text grid.
#include "services/screen.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "services/font.h"
#include "services/screen_state.h"
#include "services/services_state.h"
#include "services/system.h"
#include "services/system_state.h"

namespace services {
namespace {
using platform::kScreenWidth;
using platform::kTextColumns;
constexpr int kCellHeight = 16;
constexpr int kScrollRows = 29;  // rows 1…29 scroll on the graphics screen; row 30 stays

// Bound to the shared object itself. ResetServices assigns over that object in place, so this
// reference stays valid across a fresh run.
ScreenState& state = servicesState.screen;

// Each glyph row byte as eight pixel masks, leftmost bit first: ink where the bit is set.
constexpr auto kGlyphRowPixels = [] {
  std::array<std::array<std::uint8_t, 8>, 256> table{};
  for (std::size_t byte = 0; byte < 256; ++byte)
    for (std::size_t bit = 0; bit < 8; ++bit) table[byte][bit] = (byte & (0x80 >> bit)) ? 0xFF : 0;
  return table;
}();

// Called after a change to pixels, text, palette or display mode. Moving the cursor alone leaves
// the display as it was and does not count.
void Changed() {
  ++state.display.version;
}

void OpenGraphics() {
  state.mode = kGraphicsMode;
  state.display.mode = platform::Display::Mode::Graphics;
  state.display.pixels.fill(0);
  state.display.palette = platform::kDefaultPalette;
  state.cursorRow = state.cursorColumn = 1;
  state.foreground = 15;
  state.drawingColour = 15;
  state.pen = kScreenCentre;
  Changed();
}

// Resets only what text mode uses: the pixels, the pen and the drawing colour keep their values
// until OpenGraphics sets them.
void OpenText() {
  state.mode = kTextMode;
  state.display.mode = platform::Display::Mode::Text;
  state.display.text.fill(' ');
  state.display.palette = platform::kDefaultPalette;
  state.cursorRow = state.cursorColumn = 1;
  state.foreground = 7;
  Changed();
}

void NewLine() {
  state.cursorColumn = 1;
  if (state.mode == kGraphicsMode) {
    if (state.cursorRow < kScrollRows) {
      ++state.cursorRow;
      return;
    }
    auto& px = state.display.pixels;
    constexpr int kRowPixels = kScreenWidth * kCellHeight;
    std::copy(px.begin() + kRowPixels, px.begin() + kScrollRows * kRowPixels, px.begin());
    std::fill_n(px.begin() + (kScrollRows - 1) * kRowPixels, kRowPixels, std::uint8_t(0));
    // Matters when the cursor was on row 30: the scroll brings it up to row 29.
    state.cursorRow = kScrollRows;
  } else {
    if (state.cursorRow < platform::kTextScreenRows) {
      ++state.cursorRow;
      return;
    }
    auto& text = state.display.text;
    std::copy(text.begin() + kTextColumns, text.end(), text.begin());
    std::fill(text.end() - kTextColumns, text.end(), std::uint8_t(' '));
  }
  Changed();
}

void PutCharacter(std::uint8_t code) {
  if (state.mode == kGraphicsMode) {
    const Glyph& glyph = GlyphOf(code);
    // Cursor positions count from 1, so row 30, column 80 gives left 632 and top 464, the last
    // whole cell of the picture.
    const int left = (state.cursorColumn - 1) * 8, top = (state.cursorRow - 1) * kCellHeight;
    const auto ink = std::uint8_t(state.foreground);
    for (int row = 0; row < kCellHeight; ++row) {
      const auto& pixels = kGlyphRowPixels[glyph[std::size_t(row)]];
      std::uint8_t* line = &state.display.Pixel(left, top + row);
      // Clear bits write colour 0, so a character replaces its whole cell rather than being drawn
      // over what was there.
      for (int bit = 0; bit < 8; ++bit) line[bit] = pixels[std::size_t(bit)] & ink;
    }
  } else {
    state.display.text[std::size_t((state.cursorRow - 1) * kTextColumns + state.cursorColumn - 1)] =
        code;
  }
  Changed();
  // Wraps as soon as column 80 is filled, so the cursor is back in 1…80 before the next character.
  // A character in the last column of the bottom scrolling row therefore scrolls at once.
  if (++state.cursorColumn > kTextColumns) NewLine();
}
}  // namespace

int PixelCoordinate(double value) {
  // Written as a negation so that NaN, which fails every comparison, also ends here. Both range
  // checks must precede the conversion to int below, which is undefined for values that do not
  // fit.
  if (!(value >= -32768)) return -32768;
  if (value > 32767) return 32767;
  // Whole numbers, which the game always passes, need no rounding.
  const int whole = int(value);
  // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
  return whole == value ? whole : int(std::nearbyint(value));
}

const ScreenState& Screen() {
  return state;
}
ScreenState& MutableScreen() {
  return state;
}

void PresentScreen() {
  ThePlatform().ShowDisplay(state.display);
}

// The colour switch and the active page have one value on these screens; they are accepted
// for the calls that name them.
void SetScreenMode(int mode, std::optional<int>, std::optional<int>, std::source_location where) {
  CheckPoint();
  if (mode != kTextMode && mode != kGraphicsMode) ReportError(where);
  // Selecting the current mode again keeps picture, cursor and colours; only a real change clears
  // them.
  if (mode == state.mode) return;
  if (mode == kGraphicsMode) {
    OpenGraphics();
  } else {
    OpenText();
  }
  // Shown at the next pause, key read or tone, so the first picture a player sees is complete.
  ThePlatform().ModeSelected(mode);
}

// Colours and palette survive a clear; the cursor goes home and, in graphics mode, the pen returns
// to the centre.
void ClearScreen() {
  CheckPoint();
  if (state.mode == kGraphicsMode) {
    state.display.pixels.fill(0);
    state.pen = kScreenCentre;
  } else {
    state.display.text.fill(' ');
  }
  state.cursorRow = state.cursorColumn = 1;
  Changed();
}

void SetColours(std::optional<int> foreground, std::optional<int> background) {
  CheckPoint();
  // The mask also brings negative numbers into range: 17 becomes 1 and -1 becomes 15.
  if (foreground) state.foreground = *foreground & 15;
  // In text mode the background is ignored. In graphics mode the palette entry changes, not the
  // pixels, so everything already drawn in colour 0 changes with it.
  if (background && state.mode == kGraphicsMode) {
    state.display.palette[0] = std::uint8_t(*background & 63);
    Changed();
  }
}

void SetPixel(double x, double y, std::optional<int> colour) {
  CheckPoint();
  state.pen = {PixelCoordinate(x), PixelCoordinate(y)};
  PlotPixel(state, state.pen.x, state.pen.y, colour.value_or(state.foreground));
}

void LocateText(int row, int column, std::source_location where) {
  CheckPoint();
  // The row limit depends on the mode, 30 in graphics. ReportError does not return, so the cursor
  // is set only from valid values.
  if (row < 1 || row > state.TextRows() || column < 1 || column > kTextColumns) {
    ReportError(where);
  }
  state.cursorRow = row;
  state.cursorColumn = column;
}

void PrintText(std::string_view cp437) {
  CheckPoint();
  const auto length = int(cp437.size());
  // Text that would cross the right edge starts on a new line: at column 75, six characters fit
  // and seven do not. Text longer than a whole line starts where the cursor is and wraps in
  // PutCharacter.
  if (length <= kTextColumns && state.cursorColumn + length - 1 > kTextColumns) NewLine();
  // Reported after the possible line change and before printing moves the cursor, so the position
  // is that of the first character.
  ThePlatform().TextPrinted(state.cursorRow, state.cursorColumn, cp437);
  for (char c : cp437) PutCharacter(std::uint8_t(c));
}

// Joined on the stack, not the heap: the page's program catches the game's endings only in the
// program's loop, and they unwind every other frame without running its destructors, so a text
// that waits with its frame, as one being printed does, must own no memory.
void PrintJoined(std::initializer_list<std::string_view> cp437Parts) {
  std::array<char, kTextColumns> joined;
  std::size_t size = 0;
  for (std::string_view part : cp437Parts)
    size += part.copy(joined.data() + size, joined.size() - size);
  PrintText({joined.data(), size});
}

std::string_view BlankCells(int count) {
  static constexpr auto kBlanks = [] {
    std::array<char, kTextColumns> blanks{};
    blanks.fill(' ');
    return blanks;
  }();
  return {kBlanks.data(), std::size_t(std::clamp(count, 0, kTextColumns))};
}

std::string_view ScreenBytes(Text text, std::source_location where) {
  const std::optional<std::string_view> cp437 = ScreenText(text);
  if (!cp437) ReportError(where);
  return *cp437;
}

void PrintText(Text text, std::source_location where) {
  PrintText(ScreenBytes(text, where));
}

void EndLine() {
  CheckPoint();
  NewLine();
}

std::string NumberText(std::int64_t value) {
  std::array<char, 1 + std::numeric_limits<std::uint64_t>::digits10 + 1> text;
  text[0] = value < 0 ? '-' : ' ';
  const std::uint64_t magnitude = value < 0 ? 0 - std::uint64_t(value) : std::uint64_t(value);
  char* end = std::to_chars(text.data() + 1, text.data() + text.size(), magnitude).ptr;
  return {text.data(), end};
}

}  // namespace services
