// The screen service's state and its side towards the platform and the rest of the services.
#pragma once

#include <cstdint>

#include "platform/platform.h"
#include "services/screen.h"

namespace services {

struct Point {
  int x, y;
  friend constexpr bool operator==(Point, Point) = default;
};

inline constexpr Point kScreenCentre{320, 240};

// Starts as the blank text screen found at program start.
struct ScreenState {
  ScreenState() { display.text.fill(' '); }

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

}  // namespace services
