// Level curves of shovel, detector and backpack.
#include "game/balance/balance_game_value.h"

#include "balance_fixtures.h"
#include "platform/runtime/log.h"

#include <gtest/gtest.h>

namespace Ostrivale::Game {
namespace {

// One row of the shovel table: two levels go in, four floats are expected out. The rows are filled
// by position, so a new field must be added to each of them in the same order.
struct ShovelCase {
    int shovelLevel;
    int groundLevel;
    float speed;
    float radius;
    float strength;
    float fallOff;
};

// Serves the parameterised test and the plain ones; GetParam works only in the former, so a TEST_F
// here must not call it. Each test gets fresh members and can change the settings without
// affecting the others.
class BalanceGameValueTest : public ::testing::TestWithParam<ShovelCase> {
protected:
    BalanceGameValuesSettings settings;
    IslandSettingsCollection islands = Testing::IslandsWithParts({2});
    StorageData::IslandProgress progress{0};
    Inventory::ShovelConfig shovel;  // radius 0.6 .. 0.7, strength 5 .. 8, fall-off 0.1
};

TEST_P(BalanceGameValueTest, ShovelValuesPerGroundLevel) {
    const ShovelCase c = GetParam();
    const BalanceGameValue balance(settings, islands, progress);
    float radius = 0, strength = 0, fallOff = 0;
    balance.GetShovelValues(c.shovelLevel, c.groundLevel, shovel, radius, strength, fallOff);
    EXPECT_FLOAT_EQ(balance.GetSpeedDigging(c.shovelLevel, c.groundLevel), c.speed);
    EXPECT_FLOAT_EQ(radius, c.radius);
    EXPECT_FLOAT_EQ(strength, c.strength);
    EXPECT_FLOAT_EQ(fallOff, c.fallOff);
}

// Level 15 on ground 1 is halfway: speed 0.8 + 0.5 * 1.2 = 1.4, strength 5 + 0.5 * 3 = 6.5. On the
// ground above only strength moves, from 0.8 * 5 = 4 towards 5, which gives 4.5.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, BalanceGameValueTest,
                         ::testing::Values(
                             // level 0: minima on its ground, 0.8 x StrengthMin on the grounds above
                             ShovelCase{0, 0, 0.8f, 0.6f, 5.0f, 0.1f}, ShovelCase{0, 1, 0.8f, 0.6f, 4.0f, 0.1f},
                             ShovelCase{0, 2, 0.8f, 0.6f, 4.0f, 0.1f},
                             // level 15: b = 1, t = 0.5
                             ShovelCase{15, 0, 2.0f, 0.7f, 8.0f, 0.1f}, ShovelCase{15, 1, 1.4f, 0.65f, 6.5f, 0.1f},
                             ShovelCase{15, 2, 0.8f, 0.6f, 4.5f, 0.1f},
                             // level 10: b = 1, t = 0, ground 0 is mastered
                             ShovelCase{10, 0, 2.0f, 0.7f, 8.0f, 0.1f}, ShovelCase{10, 1, 0.8f, 0.6f, 5.0f, 0.1f}));

TEST_F(BalanceGameValueTest, SpeedFractionRunsFromStartToEnd) {
    const BalanceGameValue balance(settings, islands, progress);
    EXPECT_FLOAT_EQ(balance.GetSpeedDigging01(0, 0), 0.0f);
    EXPECT_FLOAT_EQ(balance.GetSpeedDigging01(15, 1), 0.5f);
    EXPECT_FLOAT_EQ(balance.GetSpeedDigging01(15, 0), 1.0f);
}

TEST_F(BalanceGameValueTest, EarlierIslandsPartsCountForNothing) {
    // The player is on index 2, so the parts before it are 1 + 2 = 3; its own 4 are left out.
    const IslandSettingsCollection chain = Testing::IslandsWithParts({1, 2, 4});
    const StorageData::IslandProgress third{2};
    const BalanceGameValue balance(settings, chain, third);
    EXPECT_EQ(balance.AidAmountInPrevIslands(), 3);
    // At ten levels a part, three parts use up levels 0 to 30. Level 30 still has the start value
    // because t = 0 there, and 31 is the first to rise.
    for (int level = 0; level <= 30; ++level) {
        EXPECT_FLOAT_EQ(balance.GetSpeedDigging(level, 0), 0.8f) << level;
        float radius = 0, strength = 0, fallOff = 0;
        balance.GetShovelValues(level, 1, shovel, radius, strength, fallOff);
        EXPECT_FLOAT_EQ(strength, 4.0f) << level;
    }
    EXPECT_GT(balance.GetSpeedDigging(31, 0), 0.8f);
}

TEST_F(BalanceGameValueTest, DetectorRadiusAndBackpackCapacity) {
    const BalanceGameValue balance(settings, islands, progress);
    EXPECT_FLOAT_EQ(balance.GetDetectorRadius(0), 0.5f);
    // 25 of 50 levels is halfway: 0.5 + 0.5 * 7.5 = 4.25. Past level 50 the radius holds at its
    // end value.
    EXPECT_FLOAT_EQ(balance.GetDetectorRadius(25), 4.25f);
    EXPECT_FLOAT_EQ(balance.GetDetectorRadius(50), 8.0f);
    EXPECT_FLOAT_EQ(balance.GetDetectorRadius(80), 8.0f);
    EXPECT_EQ(balance.GetBackpackCapacity(0), 10);
    EXPECT_EQ(balance.GetBackpackCapacity(4), 30);
}

TEST_F(BalanceGameValueTest, DisplayValuesAreTheSinglePrecisionValueWidened) {
    const BalanceGameValue balance(settings, islands, progress);
    EXPECT_EQ(balance.Display_GetShovelValue(3), static_cast<double>(1.3f));
    // 1.3f widened to double differs from the literal 1.3, so an exact comparison tells a float
    // calculation from a double one.
    EXPECT_NE(balance.Display_GetShovelValue(3), 1.3);
    EXPECT_EQ(balance.Display_GetDetectorValue(0), 1.0);
    EXPECT_EQ(balance.Display_GetDetectorValue(10), static_cast<double>(1.0f + 10.0f * 0.1f));
}

TEST_F(BalanceGameValueTest, ZeroDivisorsInDesignerValuesAreLoggedAndSafe) {
    settings.ShovelLevelsPerGround = 0;
    settings.DetectorMaxLevel = 0;
    settings.ShovelDiggingSpeedEnd = settings.ShovelDiggingSpeedStart;
    platform::LogCapture log;
    // The settings are changed and the log capture opened before this line, because the error
    // about levels per ground is expected before the first getter runs.
    const BalanceGameValue balance(settings, islands, progress);
    EXPECT_EQ(log.Count("ERROR#bgv1levels"), 1);
    EXPECT_FLOAT_EQ(balance.GetSpeedDigging(3, 3), 0.8f);
    EXPECT_FLOAT_EQ(balance.GetDetectorRadius(10), settings.DetectorRadiusEnd);
    // Start equals end, so the span is zero and the fraction is expected to be 1.
    EXPECT_FLOAT_EQ(balance.GetSpeedDigging01(3, 3), 1.0f);
    EXPECT_EQ(log.Count("ERROR#bgv3detector"), 1);
    EXPECT_EQ(log.Count("ERROR#bgv2span"), 1);
    EXPECT_EQ(log.Errors().size(), 3u);
}

}  // namespace
}  // namespace Ostrivale::Game
