// The turn's cosine and sine by their series on at most an eighth of a circle. The C library's
// cosine and sine reduce any angle, which took 4.4 KB of the page's gzipped program for a command
// that the game's own drawings never give.
#include "services/drawing_turn.h"

#include <numbers>
#include <utility>

namespace services {

Turn TurnOf(int degrees) {
  int rest = (degrees % 360 + 360) % 360;
  const int quarters = rest / 90;
  rest %= 90;
  const bool beyondEighth = rest > 45;
  if (beyondEighth) rest = 90 - rest;

  // Each series by Horner's rule from its smallest term: sin x = x·(1 − x²/(2·3)·(1 − x²/(4·5)·…)),
  // cos x = 1 − x²/(1·2)·(1 − x²/(3·4)·…). Up to the 15th and 16th powers of π/4, the next terms
  // lie below half a unit in the last place.
  const double x = rest * std::numbers::pi / 180, x2 = x * x;
  double sin = 1, cos = 1;
  for (int n = 14; n >= 2; n -= 2) sin = 1 - x2 / (n * (n + 1)) * sin;
  for (int n = 15; n >= 1; n -= 2) cos = 1 - x2 / (n * (n + 1)) * cos;
  sin *= x;
  if (rest == 45) sin = cos;  // √½ both, as the more exact series has it
  if (beyondEighth) std::swap(sin, cos);
  for (int quarter = 0; quarter < quarters; ++quarter) {
    std::swap(sin, cos);
    cos = -cos;
  }
  return {cos, sin};
}

}  // namespace services
