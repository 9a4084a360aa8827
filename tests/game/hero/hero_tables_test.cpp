// The hero's arithmetic, case by case: stick shaping, walking speed, dig rate, dig point,
// ground meter and the nearest cell.
#include "game/hero/hero_digging_controller.h"
#include "game/hero/hero_facade.h"
#include "game/hero/hero_ground_meter.h"
#include "game/hero/hero_input_controller.h"
#include "game/hero/hero_speed_controller.h"

#include <gtest/gtest.h>

using namespace Ostrivale::Game;
using platform::Vector2;
using platform::Vector3;

// A zero stick stays zero; other amounts keep their direction while their length is held between
// 0.3 and 1. {0.06, 0.08} has length 0.1, so it is scaled by three to {0.18, 0.24}; {3, 4} has
// length 5 and shrinks to {0.6, 0.8}; {0.6, 0.8} is already of length 1 and passes unchanged.
TEST(HeroTables, StickAmountsKeepTheirDirectionWithALengthFromThreeTenthsToOne) {
    struct Case {
        Vector2 in;
        Vector2 out;
    };
    const Case cases[] = {
        {{0.0f, 0.0f}, {0.0f, 0.0f}},   {{0.1f, 0.0f}, {0.3f, 0.0f}},   {{0.0f, -0.2f}, {0.0f, -0.3f}},
        {{0.3f, 0.0f}, {0.3f, 0.0f}},   {{0.6f, 0.8f}, {0.6f, 0.8f}},   {{3.0f, 4.0f}, {0.6f, 0.8f}},
        {{0.06f, 0.08f}, {0.18f, 0.24f}},
    };
    for (const Case& c : cases) {
        const Vector2 out = HeroInputController::ShapeAxis(c.in);
        EXPECT_NEAR(out.x, c.out.x, 1e-5f) << c.in.x << "," << c.in.y;
        EXPECT_NEAR(out.y, c.out.y, 1e-5f) << c.in.x << "," << c.in.y;
    }
    // A stick that reads NaN must count as released. The comparison is exact, and a NaN left in
    // the result would fail it, since NaN equals nothing.
    const Vector2 nan = HeroInputController::ShapeAxis({std::nanf(""), 0.0f});
    EXPECT_EQ(nan, Vector2(0.0f));
}

TEST(HeroTables, WalkingSpeedFollowsTheToolTheGroundAndTheSuperShovel) {
    BalanceGameValuesSettings s;
    // The three speeds differ from each other and from the digging speed of 0.8 below, so a
    // wrongly chosen branch shows in the number.
    s.MovingSpeedWithDetector = 1.5f;
    s.MovingSpeedWithSuperShovel = 4.0f;
    s.MovingSpeedWithoutInventory = 3.0f;
    using In = HeroSpeedController::SpeedInputs;
    struct Case {
        const char* name;
        In in;
        float target;
    };
    // While digging, the ground left decides the speed: at 0.05 or more the hero keeps its digging
    // speed, and below that the speed rises in a straight line to the empty-handed one. With 0.025
    // left it is halfway: 0.8 + (3.0 - 0.8) * 0.5 = 1.9. The super shovel case has no ground left
    // and still gets its own 4.0, so that tool is decided before the ground.
    const Case cases[] = {
        {"nothing in hand", {false, false, false, 1.0f, 1.0f}, 3.0f},
        {"detecting", {false, true, false, 1.0f, 1.0f}, 1.5f},
        {"super shovel", {true, false, true, 1.0f, 0.0f}, 4.0f},
        {"digging, much ground", {true, false, false, 0.8f, 0.7f}, 0.8f},
        {"digging, exactly 0.05 left", {true, false, false, 0.8f, 0.05f}, 0.8f},
        {"digging, 0.025 left", {true, false, false, 0.8f, 0.025f}, 1.9f},
        {"digging, none left", {true, false, false, 0.8f, 0.0f}, 3.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(HeroSpeedController::TargetSpeed(c.in, s), c.target, 1e-5f) << c.name;

    // The step toward the target is five times the frame time, capped at the whole way: 0.1 s
    // covers half the gap from 2 to 4, and from 0.2 s on the target is reached and not overshot.
    EXPECT_NEAR(HeroSpeedController::Blend(2.0f, 4.0f, 0.1f), 3.0f, 1e-5f);
    EXPECT_NEAR(HeroSpeedController::Blend(2.0f, 4.0f, 0.2f), 4.0f, 1e-5f);
    EXPECT_NEAR(HeroSpeedController::Blend(2.0f, 4.0f, 0.5f), 4.0f, 1e-5f);   // a long frame: at once
    EXPECT_NEAR(HeroSpeedController::Blend(2.0f, 4.0f, 0.0f), 2.0f, 1e-5f);
}

TEST(HeroTables, IterationTimeRunsFromTheFirstValueAtSpeedZeroToTheSecondAtOne) {
    Inventory::ShovelConfig config;   // 0.6 s at the slowest, 0.3 s at the fastest
    EXPECT_NEAR(HeroDiggingController::DigIterationTime(config, 0.0f), 0.6f, 1e-6f);
    EXPECT_NEAR(HeroDiggingController::DigIterationTime(config, 0.5f), 0.45f, 1e-6f);
    EXPECT_NEAR(HeroDiggingController::DigIterationTime(config, 1.0f), 0.3f, 1e-6f);
    // A speed above one is held at one; carried on in a straight line, 2.0 would give a time of
    // zero.
    EXPECT_NEAR(HeroDiggingController::DigIterationTime(config, 2.0f), 0.3f, 1e-6f);
}

TEST(HeroTables, TheDigPointLiesAheadInTheFlattenedFacingAtTheHerosHeight) {
    const Vector3 hero{2.0f, 0.25f, 5.0f};
    // Flattening leaves {0, 0, 0.6}, which has to be brought back to length 1 before the reach is
    // applied. The reach is 0.3 of the last argument, so 0.7 gives 0.21; without that step it
    // would be only 0.126.
    const Vector3 tilted = glm::normalize(Vector3{0.0f, -0.8f, 0.6f});
    const Vector3 p = HeroDiggingController::DigPoint(hero, tilted, 0.7f);
    EXPECT_NEAR(p.x, 2.0f, 1e-6f);
    EXPECT_NEAR(p.y, 0.25f, 1e-6f);
    EXPECT_NEAR(p.z, 5.0f + 0.21f, 1e-5f);
    const Vector3 side = HeroDiggingController::DigPoint(hero, {-1.0f, 0.0f, 0.0f}, 1.0f);
    EXPECT_NEAR(side.x, 1.7f, 1e-6f);
    // Looking straight down gives no direction: the hero's own spot.
    EXPECT_EQ(HeroDiggingController::DigPoint(hero, {0.0f, -1.0f, 0.0f}, 1.0f), hero);
}

TEST(HeroTables, TheMeterCountsFromTheFloorOverTheWholeRangeAndTheHighestHitWins) {
    // Feet at 0, bottom mark one deep, floor at the ground depth.
    struct Case {
        const char* name;
        std::vector<float> hits;
        float top, low, deep, amount;
    };
    // The floor is the higher of the bottom mark and the ground depth, yet the divisor stays the
    // full distance between the marks. For the shallow case the floor is at -0.5, the hit at -0.4
    // lies 0.1 above it, and 0.1 / 1.0 gives 0.1, not 0.2. Results stay within 0 and 1.
    const Case cases[] = {
        {"no hits", {}, 0.0f, -1.0f, 1.0f, 0.0f},
        {"untouched ground", {0.0f}, 0.0f, -1.0f, 1.0f, 1.0f},
        {"above the feet", {0.3f}, 0.0f, -1.0f, 1.0f, 1.0f},
        {"at the floor", {-1.0f}, 0.0f, -1.0f, 1.0f, 0.0f},
        {"below the floor", {-1.4f}, 0.0f, -1.0f, 1.0f, 0.0f},
        {"half dug", {-0.5f}, 0.0f, -1.0f, 1.0f, 0.5f},
        {"highest of three", {-0.9f, -0.2f, -0.6f}, 0.0f, -1.0f, 1.0f, 0.8f},
        {"shallow ground: the floor", {-0.4f}, 0.0f, -1.0f, 0.5f, 0.1f},
        {"marks out of order", {0.0f}, -1.0f, 0.0f, 1.0f, 0.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(HeroGroundMeter::Measure(c.hits, c.top, c.low, c.deep), c.amount, 1e-5f) << c.name;
}

TEST(HeroTables, OfEquallyNearCellsTheFirstListedGivesTheIslandPart) {
    IslandData island;
    // The listing order is part of the test: {3, 0} comes first although {1, 0} has the smaller x,
    // so a tie settled by coordinates would fail. A cell's y is matched against the world's z.
    for (auto cell : {Cell{3, 0}, Cell{1, 0}, Cell{2, 1}}) {
        IslandData::GroundMark m;
        m.Position = cell;
        island.GroundMarks.push_back(m);
    }
    EXPECT_EQ(HeroFacade::NearestGroundCell(island, {2.0f, 0.0f, 0.0f}), (Cell{3, 0}));   // three at distance 1
    EXPECT_EQ(HeroFacade::NearestGroundCell(island, {1.2f, 7.0f, 0.1f}), (Cell{1, 0}));   // height does not count
    EXPECT_EQ(HeroFacade::NearestGroundCell(island, {2.0f, 0.0f, 0.9f}), (Cell{2, 1}));
}
