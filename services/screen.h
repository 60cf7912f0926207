// The screen: text and graphics modes, palette, foreground colour, pen, pixels and the text grid.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>

#include "services/text.h"

namespace services {

inline constexpr int kTextMode = 0;
inline constexpr int kGraphicsMode = 12;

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
// The parts printed as one text, as if joined first; what passes a row's 80 cells is left off.
void PrintJoined(std::initializer_list<std::string_view> cp437Parts);
// `count` blank cells, up to a text row's 80.
std::string_view BlankCells(int count);
// A text of the program as code page 437 bytes in the language the screens show; one missing
// from the translation template is an error.
std::string_view ScreenBytes(Text text,
                             std::source_location where = std::source_location::current());
void PrintText(Text text, std::source_location where = std::source_location::current());
void EndLine();
// " 3" for 3, "-3" for -3.
std::string NumberText(std::int64_t value);

}  // namespace services
