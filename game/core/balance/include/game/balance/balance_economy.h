#pragma once
// The current island's money: rewards of gems, chests and artifacts, gems per island
// part, part values, prices of stalls, bridges and upgrades, the island's targets and
// the two mission value bases. Every per-part figure is derived once, at construction,
// from the layout, the saved treasure entries and the treasure collections. Money values
// are doubles; rewards and prices are rounded to whole numbers with three leading digits.
#include "game/balance/balance_game_value.h"
#include "game/island/cell.h"
#include "game/island/island_data.h"
#include "game/island/island_settings.h"
#include "game/progress/island_progress.h"
#include "game/settings/balance_settings.h"
#include "game/settings/treasure_collection.h"

#include <unordered_map>

namespace Ostrivale::Game {

class BalanceEconomy {
public:
    BalanceEconomy(const BalanceEconomySettings& balanceEconomySettings, const IslandData& islandData,
                   StorageData::IslandProgress& islandProgress, const ChestCollection& chestCollection,
                   const ArtifactCollectionForIsland& artifactCollection, const BalanceGameValue& balanceGameValue,
                   const IslandSettingsCollection& islandSettingsCollection);

    double GetRewardForGem(int gemLevel) const;
    double GetAvgRewardForGem() const { return GetRewardForGem(0); }
    double GetRewardOfChest(int chestLevel) const;
    double GetRewardOfArtifact(int artifactLevel) const;

    int GetGemsAmount(int aidIndex, int gemLevel) const;
    int GetGemsAmountTotal(int aidIndex) const;

    // A part the island does not have is logged and priced as the island's dearest part:
    // never a free stall or bridge.
    double GetPriceOfStall(int aidIndex, int stallIndex) const;
    double GetPriceOfBridge(int aidIndex, int bridgeIndex) const;
    double GetPriceOfUpgradeShovel(int shovelLevel) const;
    double GetPriceOfUpgradeDetector(int detectorLevel) const;
    double GetPriceOfUpgradeBackpack(int backpackLevel) const;

    int GetIslandTargetGemAmount() const;
    int GetIslandTargetArtifactsAmount() const { return calcArtifactAmount(); }

    double GetTotalValue() const { return _totalValue; }
    double GetMissionTotalValue() const { return _missionTotalValue; }

    // What part `aidIndex` is worth (0 for a part the island does not have).
    double GetPartValue(int aidIndex) const;
    int AidAmount() const { return _aidAmount; }

private:
    static constexpr int digitsRound = 3;

    double islandPow() const;
    double r3(double value) const;
    double calcMissionTotalValue() const;
    double calcAidTotalValueForGems(int aidIndex) const;
    double calcAidTotalValueForChests(int aidIndex) const;
    double calcAidTotalValueForArtifacts(int aidIndex) const;
    double calcAidTotalValueForTreasures(int aidIndex, TreasureType type, const TreasureCollection& collection,
                                         const char* unknownIdError) const;
    float getPriceWeightSum(int aidIndex) const;
    double priceShare(int aidIndex, float weight) const;
    double calcPriceOfUpgradeInventory(int inventoryLevel, int levelsPerAid, float priceWeightForAllLevels,
                                       float priceWeightInnerStart, float priceWeightInnerStep) const;
    int calcArtifactAmount() const;
    static int countOf(const std::unordered_map<int, int>& counts, int aidIndex);

    const BalanceEconomySettings& _balanceEconomySettings;
    const IslandData& _islandData;
    StorageData::IslandProgress& _islandProgress;
    const ChestCollection& _chestCollection;
    const ArtifactCollectionForIsland& _artifactCollection;
    const BalanceGameValue& _balanceGameValue;

    int _aidAmount = 0;
    double _missionTotalValue = 0.0;
    double _totalValue = 0.0;
    std::unordered_map<int, int> _dicAidIndexToGemBoxAmount;
    std::unordered_map<Cell, int, CellHash> _dicPosToAidIndex;
    std::unordered_map<int, double> _dicAidIndexToTotalValue;
    std::unordered_map<int, int> _dicAidIndexToLockStallAmount;
    std::unordered_map<int, int> _dicAidIndexToBridgesAmount;
    int _lastAidIndex = 0;
    int _aidAmountInPrevIslands = 0;
};

}  // namespace Ostrivale::Game
