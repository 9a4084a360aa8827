#pragma once
// How many coins a payment is thrown as: 3 for nothing, 16 for the reward of one level-0
// gem, 30 for twice that or more. The ratio is taken in single precision.
#include <algorithm>
#include <cmath>

namespace Ostrivale::Game::Coins {

inline constexpr int FewestCoins = 3;
inline constexpr int MostCoins = 30;

inline int CoinAmountForValue(double value, double avgRewardForGem) {
    float ratio = static_cast<float>(value / avgRewardForGem);
    // An average of 0 (no gem reward on this island) makes 0/0: counted as nothing rather
    // than converted to an int undefined.
    if (std::isnan(ratio)) ratio = 0.0f;
    const float t = std::clamp(ratio, 0.0f, 2.0f) * 0.5f;
    const float n = static_cast<float>(FewestCoins) + static_cast<float>(MostCoins - FewestCoins) * t;
    return static_cast<int>(std::floor(n));
}

}  // namespace Ostrivale::Game::Coins
