/*
 * Scales an island value by a norm and rounds the product to two leading digits.
 */
#include "game/missions/mission_values.h"

#include "wexmoorly/utils/number_rounder.h"

#include <cmath>

namespace Ostrivale::Game::Missions {

using Wexmoorly::Utils::NumberRounder;

double MissionRewardValue(double base, float rewardValueNorm) {
    return NumberRounder::Round(base * static_cast<double>(rewardValueNorm), 2, NumberRounder::RoundType::Round);
}

double CollectCurrencyTarget(double totalValue, float totalValueNormalized) {
    const double t =
        NumberRounder::Round(totalValue * static_cast<double>(totalValueNormalized), 2, NumberRounder::RoundType::Floor);
    // Changes only results below 100: 23 becomes 30, while 2600 is already a multiple of ten.
    return std::ceil(t / 10.0) * 10.0;
}

}  // namespace Ostrivale::Game::Missions
