/*
 * Compares Evaluate() with values worked out by hand, then checks the end points of the whole
 * range of eases and the optional count that makes Flash run back and forth.
 */
#include "platform/motion/ease.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Ease, MatchesHandValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The bounce rows mirror each other: InBounce at 0.5 is 1 - 0.765625 = 0.234375.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InSine, 0.5f, 0.29289322f},     // 1 - cos(pi / 4)
        {Ease::OutSine, 0.5f, 0.70710678f},    // sin(pi / 4)
        {Ease::InOutSine, 0.25f, 0.14644661f}, // (1 - cos(pi / 4)) / 2
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.2f, 0.3025f},      // 7.5625 x 0.04
        {Ease::InBack, 0.5f, -0.0876975f},     // 0.125 x 2.70158 - 0.25 x 1.70158
    };
    for (const Case& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease) << " at " << c.t;
}

TEST(Ease, EveryEaseRunsFromZeroToOne) {
    // Walks the enum by value and takes Flash as its last entry; an ease added after Flash would
    // not be covered.
    for (int e = 0; e <= static_cast<int>(Ease::Flash); ++e) {
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 0.0f), 0.0f, 1e-6f) << e;
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 1.0f), 1.0f, 1e-6f) << e;
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 2.0f), 1.0f, 1e-6f) << "progress is clamped, " << e;
    }
}

TEST(Ease, FlashGoesBackAndForth) {
    EXPECT_FLOAT_EQ(Evaluate(Ease::Flash, 0.3f), 0.3f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::Flash, 0.5f, 2), 1.0f);
    // Two passes put 0.75 at 1.5, half way back, hence 0.5. An even count ends at 0, an odd one at
    // 1.
    EXPECT_FLOAT_EQ(Evaluate(Ease::Flash, 0.75f, 2), 0.5f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::Flash, 1.0f, 2), 0.0f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::Flash, 1.0f, 3), 1.0f);
}
