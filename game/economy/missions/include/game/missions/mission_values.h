#pragma once
// The two money figures of a mission, from the island's value bases.
namespace Ostrivale::Game::Missions {

// base x norm (the single-precision norm widened first), two leading digits kept,
// halves to even: 1234 x 0.1 gives 120.
double MissionRewardValue(double base, float rewardValueNorm);

// total x norm cut down to two leading digits, then up to a multiple of ten: 47 x 0.5
// gives 30, 5360 x 0.5 gives 2600.
double CollectCurrencyTarget(double totalValue, float totalValueNormalized);

}  // namespace Ostrivale::Game::Missions
