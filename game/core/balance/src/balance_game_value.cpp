/*
 * Works out tool values from levels on straight lines between a start and an end setting. Shovel
 * queries first go through levelInIsland, which splits a level into the ground it works on and the
 * progress within it, and then compare that ground with the one being dug. Detector and backpack
 * use the level as it is, without taking off earlier islands. The number of earlier parts and the
 * levels per ground are fixed at construction, while the other settings are read on each call.
 */
#include "game/balance/balance_game_value.h"

#include "platform/runtime/log.h"

#include <algorithm>

namespace Ostrivale::Game {

float Clamp01(float value) {
    if (value < 0.0f) return 0.0f;
    if (value > 1.0f) return 1.0f;
    return value;
}

// Since t is clamped, the result stays between the two ends, also when from is larger than to.
float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }

BalanceGameValue::BalanceGameValue(const Game::BalanceGameValuesSettings& balanceGameValuesSettings,
                                   const IslandSettingsCollection& islandSettingsCollection,
                                   const StorageData::IslandProgress& islandProgress)
    : _balanceGameValuesSettings(balanceGameValuesSettings),
      _islandSettingsCollection(islandSettingsCollection),
      _islandProgress(islandProgress) {
    // The Game:: prefix is needed: the class has a member function of the same name, which would
    // hide the free function.
    _aidAmountInPrevIslands = Game::AidAmountInPrevIslands(_islandSettingsCollection, _islandProgress.IslandIndex());
    _levelsPerGround = _balanceGameValuesSettings.ShovelLevelsPerGround;
    if (_levelsPerGround <= 0) {
        platform::Log::Error("ERROR#bgv1levels; BalanceGameValue: ShovelLevelsPerGround is {}; 1 is used", _levelsPerGround);
        // levelInIsland divides by this value, so it must stay above 0.
        _levelsPerGround = 1;
    }
}

BalanceGameValue::LevelInIsland BalanceGameValue::levelInIsland(int shovelLevel) const {
    const int L = _levelsPerGround;
    // With 5 levels per ground and 3 earlier parts, level 22 gives a = 7, so b = 1 and t = 0.4.
    // Levels that belong to earlier islands clamp to a = 0, the start of the first ground.
    const int a = std::max(shovelLevel - _aidAmountInPrevIslands * L, 0);
    const int b = a / L;
    const float t = static_cast<float>(a - L * b) / static_cast<float>(L);
    return {b, t};
}

float BalanceGameValue::GetSpeedDigging(int shovelLevel, int groundLevel) const {
    const auto [b, t] = levelInIsland(shovelLevel);
    const float start = _balanceGameValuesSettings.ShovelDiggingSpeedStart;
    const float end = _balanceGameValuesSettings.ShovelDiggingSpeedEnd;
    // Grounds already mastered dig at the end speed and those still ahead at the start speed; only
    // the current ground moves between the two.
    if (groundLevel < b) return end;
    if (groundLevel > b) return start;
    return Lerp(start, end, t);
}

float BalanceGameValue::GetSpeedDigging01(int shovelLevel, int groundLevel) const {
    const float start = _balanceGameValuesSettings.ShovelDiggingSpeedStart;
    const float end = _balanceGameValuesSettings.ShovelDiggingSpeedEnd;
    const float span = end - start;
    if (span == 0.0f) {
        platform::Log::Error("ERROR#bgv2span; BalanceGameValue: the digging speed has no span (start = end = {}); 1 is used", start);
        return 1.0f;
    }
    // Maps the speed back to 0 at the start setting and 1 at the end setting. With 2 and 6, a
    // speed of 3.6 gives 0.4. It also holds when end is below start, as both differences change
    // sign.
    return Clamp01((GetSpeedDigging(shovelLevel, groundLevel) - start) / span);
}

void BalanceGameValue::GetShovelValues(int shovelLevel, int groundLevel, const Inventory::ShovelConfig& c, float& radius,
                                       float& strength, float& fallOff) const {
    constexpr float nextGroundStrengthFactor = 0.8f;
    const auto [b, t] = levelInIsland(shovelLevel);
    if (groundLevel < b) {
        radius = c.RadiusMax();
        strength = c.StrengthMax();
        fallOff = c.FallOffMax();
    } else if (groundLevel == b) {
        radius = Lerp(c.RadiusMin(), c.RadiusMax(), t);
        strength = Lerp(c.StrengthMin(), c.StrengthMax(), t);
        fallOff = Lerp(c.FallOffMin(), c.FallOffMax(), t);
    } else if (groundLevel == b + 1) {
        radius = c.RadiusMin();
        // One ground ahead, strength climbs from 0.8 of the minimum at t = 0 towards the full
        // minimum as t nears 1. It thus joins up with the branch above when that ground becomes
        // the current one. With a minimum of 10 and t = 0.4 it is 8.8.
        strength = Lerp(c.StrengthMin(), nextGroundStrengthFactor * c.StrengthMin(), 1.0f - t);
        fallOff = c.FallOffMin();
    } else {
        radius = c.RadiusMin();
        strength = nextGroundStrengthFactor * c.StrengthMin();
        fallOff = c.FallOffMin();
    }
}

float BalanceGameValue::GetDetectorRadius(int detectorLevel) const {
    const int maxLevel = _balanceGameValuesSettings.DetectorMaxLevel;
    // Stays 1 when DetectorMaxLevel cannot be divided by, which selects the end radius. Levels
    // above the maximum also clamp to 1.
    float k = 1.0f;
    if (maxLevel <= 0)
        platform::Log::Error("ERROR#bgv3detector; BalanceGameValue: DetectorMaxLevel is {}; the end radius is used", maxLevel);
    else
        k = Clamp01(static_cast<float>(detectorLevel) / static_cast<float>(maxLevel));
    return Lerp(_balanceGameValuesSettings.DetectorRadiusStart, _balanceGameValuesSettings.DetectorRadiusEnd, k);
}

// Grows by the same step with each level and has no upper limit here.
int BalanceGameValue::GetBackpackCapacity(int backpackLevel) const {
    return _balanceGameValuesSettings.BackpackCapacityStart + backpackLevel * _balanceGameValuesSettings.BackpackCapacityStep;
}

namespace {
double displayValue(int level) {
    // Each level adds a tenth to a base of 1, so level 3 shows about 1.3. The sum is single
    // precision and is widened only on return.
    const float value = 1.0f + static_cast<float>(level) * 0.1f;
    return static_cast<double>(value);
}
}  // namespace

double BalanceGameValue::Display_GetDetectorValue(int detectorLevel) const { return displayValue(detectorLevel); }
double BalanceGameValue::Display_GetShovelValue(int shovelLevel) const { return displayValue(shovelLevel); }

}  // namespace Ostrivale::Game
