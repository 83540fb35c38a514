/*
 * Advances a manual clock by 3600 sixtieths of a second and checks both readings against one
 * minute.
 */
#include "Clocks.h"

#include <gtest/gtest.h>

TEST(ManualClocks, SixtyFramesAreOneSecondOnBothClocks)
{
    engine::ManualClocks clocks;
    const auto wall = clocks.wallMilliseconds();
    const double monotonic = clocks.monotonicSeconds();
    for (int frame = 0; frame < 60 * 60; ++frame)
        clocks.advance(1.0 / 60.0);
    // Cutting every step to 16 whole milliseconds would give 57,600, so fractions have to carry
    // over.
    EXPECT_EQ(clocks.wallMilliseconds() - wall, 60'000);
    EXPECT_NEAR(clocks.monotonicSeconds() - monotonic, 60.0, 1e-6);
}
