// The screen: text and graphics modes, palette, foreground colour, pen, pixels and the text grid.
#pragma once

#include <cstdint>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace services {

struct Point {
  int x, y;
  friend constexpr bool operator==(Point, Point) = default;
};

inline constexpr int kTextMode = 0;
inline constexpr int kGraphicsMode = 12;
inline constexpr Point kScreenCentre{320, 240};

struct ScreenState {
  platform::Display display;
  int mode = kTextMode;
  int foreground = 7;      // colour number of printed text and of SetPixel without a colour
  int drawingColour = 15;  // colour of the drawing language's lines
  Point pen = kScreenCentre;
  int cursorRow = 1, cursorColumn = 1;
  int TextRows() const { return mode == kGraphicsMode ? 30 : platform::kTextScreenRows; }
};

const ScreenState& Screen();
ScreenState& MutableScreen();  // for the drawing language, which shares pen and picture
void ResetScreen();            // the text screen found at program start

// Sets one pixel of the graphics picture; pixels off the screen are dropped.
inline void PlotPixel(ScreenState& s, int x, int y, int colour) {
  if (x < 0 || y < 0 || x >= platform::kScreenWidth || y >= platform::kScreenHeight) return;
  s.display.Pixel(x, y) = std::uint8_t(colour & 15);
  ++s.display.version;
}

// A pixel coordinate from a number: rounded half to even, and held to the pen's signed 16-bit
// range (a point beyond it, or no number at all, lies off the screen either way).
int PixelCoordinate(double value);

// Offers the current display to the platform: a point at which the picture must be visible.
void PresentScreen();

// 12: the 640×480 16-colour screen with its 80×30 text grid; 0: the 80×25 text screen.
void SetScreenMode(int mode, std::optional<int> colourSwitch = {},
                   std::optional<int> activePage = {},
                   std::source_location where = std::source_location::current());
void ClearScreen();
// Foreground modulo 16; the background value modulo 64 becomes palette entry 0.
void SetColours(std::optional<int> foreground, std::optional<int> background = {});
// Coordinates are rounded half to even; the pen moves even when the point is off the screen.
void SetPixel(double x, double y, std::optional<int> colour = {});
void LocateText(int row, int column, std::source_location where = std::source_location::current());
void PrintText(std::string_view cp437);
void EndLine();
// " 3" for 3, "-3" for -3.
std::string NumberText(std::int64_t value);

}  // namespace services
