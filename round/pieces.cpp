// The pieces' strings, each joined from its two literals, and how pieces and pegs are drawn.
#include "round/pieces.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <string>

#include "services/drawing.h"

namespace rounds {
namespace {
// Builds each piece's drawing string into its program-wide variable, which DrawPiece then runs by
// reference at an absolute point. The setters must therefore run before anything is drawn;
// repeating them just sets the same strings again.
struct Literals {
  std::string_view first, second;
};

constexpr std::string_view kSquareOutline = "c15 r32 c7 d32 l32 c15 u32 f1 c7 r30 d30 l30 u30";

constexpr Literals kButton{"c15 r126 c7 d32 l126 c15 u32 f1 c7 r124 d30 l124 u30",
                           "f1 r122 c15 d28 l122 c7 u28"};
// Same size as kButton, so it covers it exactly, with 7 and 15 exchanged on the outermost edges.
constexpr Literals kPressedButton{"c7 r126 c15 d32 l126 c7 u32 f1 r124 d30 l124 u30",
                                  "f1 c15 r122 c7 d28 c15 l122 u28"};
constexpr Literals kSquare{kSquareOutline, "f1 r28 c15 d28 l28 c7 u28"};
// From the piece's corner, the ring in colour 1 spans (3,3) to (29,29). The pen then goes through
// (8,5) and (8,10) to (13,10), inside it, where p1,1 fills up to colour 1 and covers the c0
// strokes. Ring and border colour must match, or the fill spills out.
constexpr Literals kBlue{kSquareOutline,
                         "f1 r28 c15 d28 l28 c7 u28 d1 r1 c1 r26 d26 l26 u26r5 d2 c0 d5 r5 p1,1"};
constexpr Literals kGreen{kSquareOutline,
                          "f1 r28 c15 d28 l28 c7 u28 d1 r1 c2 r26 d26 l26 u26 r5 d2 c0 d5 r5 p2,2"};
constexpr Literals kRed{kSquareOutline,
                        "f1 r28 c15 d28 l28 c7 u28 d1 r1 c4 r26 d26 l26 u26r5 d2 c0 d5 r5 p4,4"};
constexpr Literals kMagenta{
    kSquareOutline, "f1 r28 c15 d28 l28 c7 u28 d1 r1 c5 r26 d26 l26 u26r5 d2 c0 d5 r5 p5,5"};
constexpr Literals kYellow{
    kSquareOutline, "f1 r28 c15 d28 l28 c7 u28 d1 r1 c14 r26 d26 l26 u26r5 d2 c0 d5 r5 p14,14"};

// Nothing between the two: the language needs no separator.
void Set(services::DrawingVariable& piece, Literals literals) {
  // A number ends at the next letter, so "u30" and "f1" join as "u30f1" and still read as two
  // moves.
  piece = std::string(literals.first).append(literals.second);
}
}  // namespace

void SetButtonPiece() {
  Set(ButtonPiece, kButton);
}

void SetPieces() {
  Set(ButtonPiece, kButton);
  Set(SquarePiece, kSquare);
  Set(PressedButtonPiece, kPressedButton);
  Set(BluePeg, kBlue);
  Set(GreenPeg, kGreen);
  Set(RedPeg, kRed);
  Set(MagentaPeg, kMagenta);
  Set(YellowPeg, kYellow);
}

void DrawPiece(const services::DrawingVariable& piece, int x, int y) {
  // "bm<x>,<y> x" and the piece's reference, made on the stack: no string lives on while the
  // piece is drawn.
  constexpr int kNumberSize = std::numeric_limits<int>::digits10 + 2;  // a sign and every digit
  std::array<char, 2 + kNumberSize + 1 + kNumberSize + 2 + services::kDrawingRefSize> commands;
  char* end = std::copy_n("bm", 2, commands.begin());
  end = std::to_chars(end, end + kNumberSize, x).ptr;
  *end++ = ',';
  end = std::to_chars(end, end + kNumberSize, y).ptr;
  end = std::copy_n(" x", 2, end);
  for (char c : services::DrawingRef(piece)) *end++ = c;
  services::RunDrawing({commands.data(), std::size_t(end - commands.data())});
}

namespace {
// In the order 1, 2, 4, 5: 3 falls through to yellow with every value outside 1…5.
const services::DrawingVariable& PegOf(int value) {
  if (value == 1) return BluePeg;
  if (value == 2) return GreenPeg;
  if (value == 4) return RedPeg;
  if (value == 5) return MagentaPeg;
  return YellowPeg;
}
}  // namespace

void DrawPeg(int value, int x, int y) {
  DrawPiece(PegOf(value), x, y);
}

}  // namespace rounds
