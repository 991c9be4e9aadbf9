/*
 * Checks the coefficients and some values of the parabola built from a least rate of 20 and 5
 * shots.
 */
#include "debug/gate/parabol_equation.h"

#include <gtest/gtest.h>

namespace {

TEST(ParabolEquation, RisesFromTheLeastRateAtOneToAHundredAtTheLastShot) {
    const ParabolEquation curve(20, 5);
    EXPECT_FLOAT_EQ(curve._A, 5);
    EXPECT_FLOAT_EQ(curve._B, -10);
    EXPECT_FLOAT_EQ(curve._C, 25);
    // With 5, -10 and 25, x = 3 gives 45 - 30 + 25 = 40, and x = 5 gives 125 - 50 + 25 = 100.
    const struct {
        float x, rate;
    } cases[] = {{1, 20}, {2, 25}, {3, 40}, {5, 100}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(curve.CalculateEquation(c.x), c.rate) << c.x;
}

}  // namespace
