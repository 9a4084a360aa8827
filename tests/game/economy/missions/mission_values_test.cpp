// The two money figures of a mission, on the worked values.
#include "game/missions/mission_values.h"

#include <gtest/gtest.h>

namespace Ostrivale::Game::Missions {
namespace {

struct ValueCase {
    double Base;
    float Norm;
    double Expected;
};

TEST(MissionValues, CurrencyTargetKeepsTwoDigitsDownThenRisesToTens) {
    for (const ValueCase& c : std::vector<ValueCase>{{47, 0.5f, 30}, {5360, 0.5f, 2600}, {0, 0.5f, 0}, {9, 0.5f, 10},
                                                     {200, 0.5f, 100}, {1999, 1.0f, 1900}})
        EXPECT_EQ(CollectCurrencyTarget(c.Base, c.Norm), c.Expected) << c.Base << " x " << c.Norm;
}

TEST(MissionValues, RewardKeepsTwoDigitsHalvesToEven) {
    // 0.1f is a little above 0.1: the widened product 123.40000184 still gives 120.
    for (const ValueCase& c : std::vector<ValueCase>{{1234, 0.1f, 120}, {125, 1.0f, 120}, {135, 1.0f, 140},
                                                     {47, 0.1f, 5}, {0, 0.1f, 0}})
        EXPECT_EQ(MissionRewardValue(c.Base, c.Norm), c.Expected) << c.Base << " x " << c.Norm;
}

}  // namespace
}  // namespace Ostrivale::Game::Missions
