// The turn's cosine and sine: within a unit of the true ones, exact at the quarters, and alike for
// equal and mirrored turns.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "services/drawing_turn.h"

namespace drawing_turn_test {
namespace {
using services::Turn;
using services::TurnOf;

// Whether value lies within one unit in the last place of expected.
bool WithinAUnit(double value, double expected) {
  const double magnitude = std::fabs(expected);
  return std::fabs(value - expected) <= std::nextafter(magnitude, 2.0) - magnitude;
}

// The truth from the longer doubles of the machine that runs the tests.
TEST(DrawingTurn, EveryWholeDegreeLiesWithinAUnitOfTheTruth) {
  for (int degrees = -360; degrees <= 360; ++degrees) {
    if (degrees % 90 == 0) continue;  // zeros, which only an exact answer meets
    const long double angle = degrees * std::numbers::pi_v<long double> / 180;
    const Turn turn = TurnOf(degrees);
    EXPECT_TRUE(WithinAUnit(turn.cos, double(std::cos(angle)))) << degrees << "°";
    EXPECT_TRUE(WithinAUnit(turn.sin, double(std::sin(angle)))) << degrees << "°";
  }
}

TEST(DrawingTurn, QuartersAreExact) {
  const struct {
    int degrees;
    Turn turn;
  } kQuarters[] = {{0, {1, 0}},    {90, {0, 1}},    {180, {-1, 0}}, {270, {0, -1}}, {360, {1, 0}},
                   {-90, {0, -1}}, {-180, {-1, 0}}, {-270, {0, 1}}, {-360, {1, 0}}};
  for (const auto& [degrees, turn] : kQuarters) {
    EXPECT_EQ(TurnOf(degrees).cos, turn.cos) << degrees << "°";
    EXPECT_EQ(TurnOf(degrees).sin, turn.sin) << degrees << "°";
  }
}

TEST(DrawingTurn, EqualAndMirroredTurnsAreAlike) {
  for (int degrees = 0; degrees <= 360; ++degrees) {
    const Turn turn = TurnOf(degrees);
    EXPECT_EQ(TurnOf(degrees - 360).cos, turn.cos) << degrees << "°";
    EXPECT_EQ(TurnOf(degrees - 360).sin, turn.sin) << degrees << "°";
    EXPECT_EQ(TurnOf(-degrees).cos, turn.cos) << degrees << "°";
    EXPECT_EQ(TurnOf(-degrees).sin, -turn.sin) << degrees << "°";
    EXPECT_EQ(TurnOf(90 - degrees).cos, turn.sin) << degrees << "°";
  }
}

}  // namespace
}  // namespace drawing_turn_test
