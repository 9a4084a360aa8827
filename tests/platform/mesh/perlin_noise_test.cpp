/*
 * Samples PerlinNoise for its range, mean, repeatability, smoothness and period, without comparing
 * against a stored noise table.
 */
#include "platform/mesh/perlin_noise.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace platform {
namespace {

TEST(PerlinNoise, StaysWithinZeroToOneAndUsesTheRange) {
    float lo = 1.0f, hi = 0.0f;
    double sum = 0.0;
    int count = 0;
    // Steps of 0.37 and 0.41 do not divide a unit, so the roughly 42,000 samples fall all over the
    // lattice cells. Whole steps would meet only lattice points, where the value is 0.5.
    for (float y = -40.0f; y < 40.0f; y += 0.37f) {
        for (float x = -40.0f; x < 40.0f; x += 0.41f) {
            const float n = PerlinNoise(x, y);
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
            lo = std::min(lo, n);
            hi = std::max(hi, n);
            sum += n;
            ++count;
        }
    }
    EXPECT_LT(lo, 0.2f);
    EXPECT_GT(hi, 0.8f);
    EXPECT_NEAR(sum / count, 0.5, 0.05);
}

TEST(PerlinNoise, IsAFunctionOfItsCoordinates) {
    EXPECT_EQ(PerlinNoise(3.25f, -7.5f), PerlinNoise(3.25f, -7.5f));
    EXPECT_NE(PerlinNoise(3.25f, -7.5f), PerlinNoise(-7.5f, 3.25f));
    EXPECT_EQ(PerlinNoise(4.0f, -2.0f), 0.5f);  // lattice points
    EXPECT_EQ(PerlinNoise(0.0f, 0.0f), 0.5f);
}

TEST(PerlinNoise, ChangesSmoothly) {
    for (float x = 0.0f; x < 10.0f; x += 0.1f) {
        EXPECT_NEAR(PerlinNoise(x, 1.3f), PerlinNoise(x + 0.001f, 1.3f), 0.01f);
    }
}

TEST(PerlinNoise, RepeatsEvery256Units) {
    // 1.25 and 257.25 are both exact as floats, so the two results can be compared for equality.
    EXPECT_EQ(PerlinNoise(1.25f, 2.75f), PerlinNoise(1.25f + 256.0f, 2.75f));
}

}  // namespace
}  // namespace platform
