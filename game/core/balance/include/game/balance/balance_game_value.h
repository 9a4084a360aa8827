#pragma once
// Turns the three tool levels into what the hero works with: detector radius, backpack
// capacity, digging speed, and the shovel's dig radius, strength and fall-off against a
// ground level. Levels count over the whole game, but each island part is worth a fixed
// number of shovel levels and earlier islands' levels count for nothing here.
#include "game/island/island_settings.h"
#include "game/progress/island_progress.h"
#include "game/settings/balance_settings.h"
#include "game/settings/inventory_settings.h"

namespace Ostrivale::Game {

class BalanceGameValue {
public:
    BalanceGameValue(const Game::BalanceGameValuesSettings& balanceGameValuesSettings,
                     const IslandSettingsCollection& islandSettingsCollection,
                     const StorageData::IslandProgress& islandProgress);

    const Game::BalanceGameValuesSettings& BalanceGameValuesSettings() const { return _balanceGameValuesSettings; }
    // Island parts on the islands before the current one (P).
    int AidAmountInPrevIslands() const { return _aidAmountInPrevIslands; }

    float GetDetectorRadius(int detectorLevel) const;
    int GetBackpackCapacity(int backpackLevel) const;
    float GetSpeedDigging(int shovelLevel, int groundLevel) const;
    float GetSpeedDigging01(int shovelLevel, int groundLevel) const;
    void GetShovelValues(int shovelLevel, int groundLevel, const Inventory::ShovelConfig& shovelConfig, float& radius,
                         float& strength, float& fallOff) const;
    double Display_GetDetectorValue(int detectorLevel) const;
    double Display_GetShovelValue(int shovelLevel) const;

private:
    struct LevelInIsland {
        int GroundLevel;  // b: the ground level the shovel works on
        float Progress;   // t: 0 <= t < 1 within that ground level
    };
    LevelInIsland levelInIsland(int shovelLevel) const;

    const Game::BalanceGameValuesSettings& _balanceGameValuesSettings;
    const IslandSettingsCollection& _islandSettingsCollection;
    const StorageData::IslandProgress& _islandProgress;
    int _aidAmountInPrevIslands = 0;
    int _levelsPerGround = 1;  // ShovelLevelsPerGround, kept above 0
};

// Single-precision interpolation with t clamped to [0, 1].
float Lerp(float from, float to, float t);
float Clamp01(float value);

}  // namespace Ostrivale::Game
