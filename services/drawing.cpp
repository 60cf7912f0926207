// The turtle drawing language: parses a drawing string in place and draws on the screen.
#include "services/drawing.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "services/drawing_fill.h"
#include "services/drawing_turn.h"
#include "services/drawing_variables.h"
#include "services/screen_state.h"
#include "services/services_state.h"
#include "services/system.h"

namespace services {
namespace {
using platform::kScreenHeight;
using platform::kScreenWidth;

constexpr int kLargestNumber = 32767;
// The game nests one level; a variable that runs itself would otherwise never end.
constexpr int kDeepestNesting = 32;

// Only the S, A and TA commands change these, and they keep their values from string to string.
int& scale = servicesState.drawingScale;
int& turnDegrees = servicesState.drawingTurnDegrees;

struct Direction {
  char letter;
  int dx, dy;
};
constexpr Direction kDirections[] = {{'U', 0, -1}, {'D', 0, 1}, {'L', -1, 0}, {'R', 1, 0},
                                     {'E', 1, -1}, {'F', 1, 1}, {'G', -1, 1}, {'H', -1, -1}};

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
char Upper(char c) {
  return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}
bool FitsPen(int v) {
  return v >= std::numeric_limits<std::int16_t>::min() &&
         v <= std::numeric_limits<std::int16_t>::max();
}

// A horizontal or vertical line, most of what the game draws, as the run of pixels it covers.
void DrawStraight(ScreenState& screen, Point from, Point to, int colour) {
  const int left = std::max(std::min(from.x, to.x), 0);
  const int right = std::min(std::max(from.x, to.x), kScreenWidth - 1);
  const int top = std::max(std::min(from.y, to.y), 0);
  const int bottom = std::min(std::max(from.y, to.y), kScreenHeight - 1);
  if (left > right || top > bottom) return;
  for (int y = top; y <= bottom; ++y) {
    std::fill(&screen.display.Pixel(left, y), &screen.display.Pixel(right, y) + 1,
              std::uint8_t(colour & 15));
  }
  ++screen.display.version;
}

// The Bresenham line with both end points: step i lies i pixels along the major axis and
// round(i · minor ÷ steps) along the minor one, halves away from the start, kept as a running
// quotient and remainder. Only the steps whose major coordinate is on the screen are visited.
void DrawLine(ScreenState& screen, Point from, Point to, int colour) {
  const int dx = to.x - from.x, dy = to.y - from.y;
  if (dx == 0 || dy == 0) return DrawStraight(screen, from, to, colour);
  const bool alongX = std::abs(dx) >= std::abs(dy);
  const int major = alongX ? dx : dy, minor = alongX ? dy : dx;
  const int steps = std::abs(major), minorSize = std::abs(minor);
  const int majorSign = major < 0 ? -1 : 1, minorSign = minor < 0 ? -1 : 1;
  const int origin = alongX ? from.x : from.y;
  const int last = (alongX ? kScreenWidth : kScreenHeight) - 1;
  const int firstStep = std::max(0, majorSign > 0 ? -origin : origin - last);
  const int lastStep = std::min(steps, majorSign > 0 ? last - origin : origin);
  if (firstStep > lastStep) return;

  const long long denominator = 2LL * std::max(steps, 1);  // a single point takes one step
  const long long start = 2LL * minorSize * firstStep + denominator / 2;
  int offset = int(start / denominator);
  long long remainder = start % denominator;
  for (int i = firstStep; i <= lastStep; ++i) {
    const int along = majorSign * i, across = minorSign * offset;
    PlotPixel(screen, from.x + (alongX ? along : across), from.y + (alongX ? across : along),
              colour);
    remainder += 2LL * minorSize;
    if (remainder >= denominator) {
      remainder -= denominator;
      ++offset;
    }
  }
}

// What stops the parse at a malformed command; RunDrawing reports it once out of the parse, so
// that the parse itself never waits.
struct MalformedDrawing {};

// Reads one drawing string from the front; anything malformed throws MalformedDrawing.
class Reader {
 public:
  explicit Reader(std::string_view text) : rest_(text) {}

  [[noreturn]] void Fail() const { throw MalformedDrawing{}; }

  bool AtEnd() {
    SkipBlanks();
    return rest_.empty();
  }

  char Letter() {
    const char letter = Upper(rest_.front());
    rest_.remove_prefix(1);
    return letter;
  }

  void Expect(char letter) {
    if (rest_.empty() || Upper(rest_.front()) != letter) Fail();
    rest_.remove_prefix(1);
  }

  // Blanks, an optional sign and decimal digits; nothing at all gives no number.
  std::optional<int> Number() {
    const bool hasSign = SignFollows();
    const bool negative = hasSign && rest_.front() == '-';
    if (hasSign) rest_.remove_prefix(1);
    if (rest_.empty() || !IsDigit(rest_.front())) {
      if (hasSign) Fail();
      return std::nullopt;
    }
    int value = 0;
    for (; !rest_.empty() && IsDigit(rest_.front()); rest_.remove_prefix(1)) {
      value = value * 10 + (rest_.front() - '0');
      if (value > kLargestNumber) Fail();
    }
    return negative ? -value : value;
  }

  int RequiredNumber() {
    const std::optional<int> value = Number();
    if (!value) Fail();
    return *value;
  }

  int NumberWithin(int low, int high) {
    const int value = RequiredNumber();
    if (value < low || value > high) Fail();
    return value;
  }

  void Comma() {
    SkipBlanks();
    Expect(',');
  }

  bool SignFollows() {
    SkipBlanks();
    return !rest_.empty() && (rest_.front() == '+' || rest_.front() == '-');
  }

  // The five-byte token after X.
  const DrawingVariable& Reference() {
    const DrawingVariable* variable = ResolveDrawingRef(rest_);
    if (variable == nullptr) Fail();
    rest_.remove_prefix(kDrawingRefSize);
    return *variable;
  }

 private:
  void SkipBlanks() {
    while (!rest_.empty() && IsBlank(rest_.front())) rest_.remove_prefix(1);
  }

  std::string_view rest_;
};

// Runs drawing strings, nested through X, on the screen's pen and drawing colour.
class Interpreter {
 public:
  explicit Interpreter(ScreenState& screen) : screen_(screen) {}

  void Run(std::string_view text, int depth) {
    Reader in(text);
    bool moveOnly = false, keepPen = false;
    while (!in.AtEnd()) {
      const char command = in.Letter();
      switch (command) {
        case ',':
        case ';':
          continue;
        case 'B':
          moveOnly = true;
          continue;
        case 'N':
          keepPen = true;
          continue;
        case 'M':
          MoveTo(in, MoveTarget(in), moveOnly, keepPen);
          break;
        case 'C':
          screen_.drawingColour = in.RequiredNumber() & 15;
          break;
        case 'P': {
          const int fill = in.RequiredNumber();
          in.Comma();
          FillRegion(screen_, screen_.pen, fill & 15, in.RequiredNumber() & 15);
          break;
        }
        case 'X': {
          const DrawingVariable& variable = in.Reference();
          if (depth == kDeepestNesting) in.Fail();
          Run(variable.Content(), depth + 1);
          break;
        }
        case 'S':
          scale = in.NumberWithin(1, 255);
          break;
        case 'A':
          turnDegrees = 90 * in.NumberWithin(0, 3);
          break;
        case 'T':
          in.Expect('A');
          turnDegrees = in.NumberWithin(-360, 360);
          break;
        default:
          MoveTo(in, Step(in, command), moveOnly, keepPen);
      }
      moveOnly = keepPen = false;
    }
  }

 private:
  // Scaled, then turned and rounded to the nearest pixel: every relative move.
  Point Displaced(int dx, int dy) const {
    dx = dx * scale / 4;
    dy = dy * scale / 4;
    if (turnDegrees != 0) {
      const auto [c, s] = TurnOf(turnDegrees);
      const auto turnedX = int(std::lround(dx * c + dy * s));
      dy = int(std::lround(dy * c - dx * s));
      dx = turnedX;
    }
    return {screen_.pen.x + dx, screen_.pen.y + dy};
  }

  Point Step(Reader& in, char letter) const {
    for (const Direction& direction : kDirections) {
      if (direction.letter != letter) continue;
      const int count = in.Number().value_or(1);
      return Displaced(direction.dx * count, direction.dy * count);
    }
    in.Fail();
  }

  // An absolute point, or a displacement when x carries a sign.
  Point MoveTarget(Reader& in) const {
    const bool relative = in.SignFollows();
    const int x = in.RequiredNumber();
    in.Comma();
    const int y = in.RequiredNumber();
    return relative ? Displaced(x, y) : Point{x, y};
  }

  void MoveTo(const Reader& in, Point target, bool moveOnly, bool keepPen) {
    // The pen is a pair of 16-bit numbers: a move beyond them is a number too large.
    if (!FitsPen(target.x) || !FitsPen(target.y)) in.Fail();
    if (!moveOnly) DrawLine(screen_, screen_.pen, target, screen_.drawingColour);
    if (!keepPen) screen_.pen = target;
  }

  ScreenState& screen_;
};
}  // namespace

namespace {
// Whether the commands ran whole: a malformed one ends them. A function of its own, of plain
// types and never inlined, so that the page's program lets it catch under a name that every
// Emscripten gives it alike (cmake/page_exceptions.cmake).
[[gnu::noinline]] bool RanWhole(const char* commands, std::size_t size) {
  try {
    Interpreter(MutableScreen()).Run({commands, size}, 0);
    return true;
  } catch (const MalformedDrawing&) {
    return false;
  }
}
}  // namespace

void RunDrawing(std::string_view commands, std::source_location where) {
  CheckPoint();
  if (!RanWhole(commands.data(), commands.size())) ReportError(where);
}

void FloodFill(double x, double y, std::optional<int> fill, std::optional<int> border) {
  CheckPoint();
  ScreenState& screen = MutableScreen();
  const int fillColour = fill.value_or(screen.foreground) & 15;
  const int borderColour = border.value_or(fillColour) & 15;
  // Halves go to the even neighbour, as with every number argument of the screen.
  screen.pen = {PixelCoordinate(x), PixelCoordinate(y)};
  FillRegion(screen, screen.pen, fillColour, borderColour);
}

}  // namespace services
