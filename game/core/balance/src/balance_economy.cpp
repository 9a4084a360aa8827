/*
 * Prices an island and everything sold on it. The constructor turns the island's marks and
 * treasure entries into gem box, stall and bridge counts and one total value per part, and later
 * price calls share those values out by weight. A stall, bridge or tool upgrade costs the part's
 * value times its own weight over the part's weight sum. Because part values are stored once, the
 * treasure entries must be in the island progress before construction; the island index is still
 * read afresh for each reward.
 */
#include "game/balance/balance_economy.h"

#include "platform/runtime/log.h"
#include "wexmoorly/utils/number_rounder.h"

#include <algorithm>
#include <cmath>

namespace Ostrivale::Game {
namespace {

using Wexmoorly::Utils::NumberRounder;

// Gems are counted through their boxes, so a part with 10 gem zone marks holds 50 gems.
constexpr int GemsPerGemBox = 5;

// Share of a part's gems at each gem level: early parts hold cheap gems, later parts dear ones.
float gemShare(int aidIndex, int gemLevel) {
    // Rows are parts and columns are gem levels 0 to 2. Each row sums to 1, and the last row
    // serves part 2 and every later part. A negative part or a level outside the columns gets a
    // share of 0.
    static constexpr float shares[3][3] = {{0.7f, 0.2f, 0.1f}, {0.0f, 0.7f, 0.3f}, {0.0f, 0.0f, 1.0f}};
    if (aidIndex < 0 || gemLevel < 0 || gemLevel > 2) return 0.0f;
    return shares[std::min(aidIndex, 2)][gemLevel];
}

int roundToInt(float value) { return static_cast<int>(std::nearbyint(value)); }

// Finds the level by a linear search over the collection's slots. An id without a slot is logged
// and treated as level 0, so its entry still adds the level 0 reward instead of dropping out of
// the part's value.
int levelOfSlot(const TreasureCollection& collection, int treasureId, const char* errorTag) {
    for (const TreasureSlot& slot : collection.TreasureSlots())
        if (slot.TreasureId() == treasureId) return slot.TreasureTemplate().Level;
    platform::Log::Error(errorTag);
    return 0;
}

}  // namespace

// The order of the steps matters. The part count and the position map come first, as the gem
// zones, stalls and value loops look things up in them. The gem box counts must be complete before
// any value is worked out, since gem values are built from them. The objects passed in are held by
// the members and read again by later calls.
BalanceEconomy::BalanceEconomy(const BalanceEconomySettings& balanceEconomySettings, const IslandData& islandData,
                               StorageData::IslandProgress& islandProgress, const ChestCollection& chestCollection,
                               const ArtifactCollectionForIsland& artifactCollection,
                               const BalanceGameValue& balanceGameValue,
                               const IslandSettingsCollection& islandSettingsCollection)
    : _balanceEconomySettings(balanceEconomySettings),
      _islandData(islandData),
      _islandProgress(islandProgress),
      _chestCollection(chestCollection),
      _artifactCollection(artifactCollection),
      _balanceGameValue(balanceGameValue) {
    _aidAmount = _islandData.AidDataCollection ? static_cast<int>(_islandData.AidDataCollection->size()) : 0;

    // Maps a mark's position to its part, which is how gem zone and stall marks find the part they
    // belong to. If two marks share a position, the later one wins.
    for (const auto& mark : _islandData.AidMarks) _dicPosToAidIndex[mark.Position] = mark.AidIndex;

    for (const auto& mark : _islandData.GemZoneMarks) {
        const auto it = _dicPosToAidIndex.find(mark.Position);
        // A gem zone on a position without a part is passed over and adds no gem box.
        if (it == _dicPosToAidIndex.end()) continue;
        // Keeps the highest part index that has a gem zone. Upgrade prices past the island's last
        // part are extended from this part's value.
        _lastAidIndex = std::max(_lastAidIndex, it->second);
        ++_dicAidIndexToGemBoxAmount[it->second];
    }

    // Needs the gem box counts filled just above, but not the part totals below.
    _missionTotalValue = calcMissionTotalValue();

    _totalValue = 0.0;
    for (int k = 0; k < _aidAmount; ++k) {
        // The sum takes in the whole content of the part: artifacts, chests and gems. This stored
        // figure is what every stall, bridge and upgrade price on the part is a share of.
        const double value = calcAidTotalValueForArtifacts(k) + calcAidTotalValueForChests(k) + calcAidTotalValueForGems(k);
        _dicAidIndexToTotalValue[k] = value;
        _totalValue += value;
    }

    for (const auto& mark : _islandData.StallMarks) {
        const auto part = _dicPosToAidIndex.find(mark.Position);
        // Checked designer data never gets here; a broken mock-up must not stop the island.
        if (part == _dicPosToAidIndex.end()) {
            platform::Log::Error("ERROR#be1stallpart; BalanceEconomy: stall mark {} has no island part; not priced", mark.StallIndex);
            continue;
        }
        const int k = part->second;
        const auto& parts = *_islandData.AidDataCollection;
        // The row is looked up by its AidIndex and not by its place in the list, so the order of
        // the rows does not matter here.
        const auto aid = std::find_if(parts.begin(), parts.end(), [&](const auto& a) { return a.AidIndex == k; });
        const MockupStallData* stall = nullptr;
        if (aid != parts.end())
            for (const MockupStallData& s : aid->StallDataCollection())
                if (s.StallIndex == mark.StallIndex) {
                    stall = &s;
                    break;
                }
        if (stall == nullptr) {
            platform::Log::Error("ERROR#be2stallrow; BalanceEconomy: stall mark {} of island part {} has no stall row; not priced",
                                 mark.StallIndex, k);
            continue;
        }
        // Only stalls that start locked carry a price weight. One that is open from the start must
        // not count, or it would take a share of the part's value that nobody pays.
        if (!stall->UnlockOnStart) ++_dicAidIndexToLockStallAmount[k];
    }

    // Every part but the last gets one bridge. With 3 parts, parts 0 and 1 have one; with a single
    // part or none the loop does not run.
    for (int k = 0; k <= _aidAmount - 2; ++k) _dicAidIndexToBridgesAmount[k] = 1;

    _aidAmountInPrevIslands = AidAmountInPrevIslands(islandSettingsCollection, _islandProgress.IslandIndex());
}

// The growth factor from island to island. Island 0 gives 1, so its prices are the plain settings;
// with an IslandPowValue of 3, island 2 gives 9.
double BalanceEconomy::islandPow() const {
    return std::pow(static_cast<double>(_balanceEconomySettings.IslandPowValue), static_cast<double>(_islandProgress.IslandIndex()));
}

// The one rounding that gem, chest and artifact rewards and all prices go through. Part values are
// therefore sums of rewards that are already rounded.
double BalanceEconomy::r3(double value) const {
    return NumberRounder::Round(value, digitsRound, NumberRounder::RoundType::Round);
}

// The reward grows by a constant factor with each level. With an island factor of 3, a start price
// of 10 and a factor of 2 per level, level 2 gives 3 * 10 * 4 = 120 before rounding.
double BalanceEconomy::GetRewardForGem(int gemLevel) const {
    const auto& s = _balanceEconomySettings;
    return r3(islandPow() * static_cast<double>(s.GemStartPrice) * std::pow(static_cast<double>(s.GemsPowPerLevel), gemLevel));
}

double BalanceEconomy::GetRewardOfChest(int chestLevel) const {
    const auto& s = _balanceEconomySettings;
    return r3(islandPow() * static_cast<double>(s.ChestStartPrice) *
              std::pow(static_cast<double>(s.ChestPowPricePerLevel), chestLevel));
}

double BalanceEconomy::GetRewardOfArtifact(int artifactLevel) const {
    const auto& s = _balanceEconomySettings;
    return r3(islandPow() * static_cast<double>(s.ArtifactStartAvgPrice) *
              std::pow(static_cast<double>(s.ArtifactPowPricePerLevel), artifactLevel));
}

// Uses find and not the index operator, which would insert a new entry. A part without an entry
// counts as 0, so callers may ask about parts beyond the island.
int BalanceEconomy::countOf(const std::unordered_map<int, int>& counts, int aidIndex) {
    const auto it = counts.find(aidIndex);
    return it == counts.end() ? 0 : it->second;
}

int BalanceEconomy::GetGemsAmountTotal(int aidIndex) const {
    return GemsPerGemBox * countOf(_dicAidIndexToGemBoxAmount, aidIndex);
}

// Each level is rounded on its own. With 10 boxes, part 0 has 35, 10 and 5 gems of levels 0 to 2,
// and part 1 has 0, 35 and 15.
int BalanceEconomy::GetGemsAmount(int aidIndex, int gemLevel) const {
    return roundToInt(gemShare(aidIndex, gemLevel) * static_cast<float>(GetGemsAmountTotal(aidIndex)));
}

double BalanceEconomy::calcAidTotalValueForGems(int aidIndex) const {
    double value = 0.0;
    // GemLevelMax is included. Levels above 2 have no share in the table, so raising the setting
    // past 2 adds nothing to the value.
    for (int level = 0; level <= _balanceEconomySettings.GemLevelMax; ++level)
        value += GetGemsAmount(aidIndex, level) * GetRewardForGem(level);
    return value;
}

double BalanceEconomy::calcAidTotalValueForTreasures(int aidIndex, TreasureType type, const TreasureCollection& collection,
                                                     const char* unknownIdError) const {
    double value = 0.0;
    for (const auto* entry : _islandProgress.TreasureProgress().GetPositionDataList()) {
        // The entry stores its type as a plain int, hence the cast before the comparison. Entries
        // of other parts or of the other treasure type are passed over.
        if (entry->TreasureType != static_cast<int>(type) || entry->AidIndex != aidIndex) continue;
        // Artifacts too count in their part's value with the chest reward of their level.
        value += GetRewardOfChest(levelOfSlot(collection, entry->TreasureId, unknownIdError));
    }
    return value;
}

double BalanceEconomy::calcAidTotalValueForChests(int aidIndex) const {
    return calcAidTotalValueForTreasures(aidIndex, TreasureType::Chest, _chestCollection, "ERROR#d88dkkd8aaaaa");
}

double BalanceEconomy::calcAidTotalValueForArtifacts(int aidIndex) const {
    return calcAidTotalValueForTreasures(aidIndex, TreasureType::Artifact, _artifactCollection, "ERROR#d88fffdkkd8aaaaa");
}

// Takes a fifth of the island's gem value; chests and artifacts do not count towards it.
double BalanceEconomy::calcMissionTotalValue() const {
    double gems = 0.0;
    for (int k = 0; k < _aidAmount; ++k) gems += calcAidTotalValueForGems(k);
    // The factor is the single-precision 0.2 widened to double, so it is very slightly above 0.2.
    // Writing it as a double would change the result in its last digits.
    return gems * static_cast<double>(0.2f);
}

// Reads the total stored by the constructor. A part that is not on the island is worth 0.
double BalanceEconomy::GetPartValue(int aidIndex) const {
    const auto it = _dicAidIndexToTotalValue.find(aidIndex);
    return it == _dicAidIndexToTotalValue.end() ? 0.0 : it->second;
}

// Adds up everything the player can pay for on a part. With weights of 2 per bridge, 1 per stall
// and 7 for the three tools together, a part with one bridge and two locked stalls sums to 11.
// Past the island's last part only the tool weights remain, because the counts there are 0.
float BalanceEconomy::getPriceWeightSum(int aidIndex) const {
    const auto& s = _balanceEconomySettings;
    return s.PriceWeightForOneBridge * static_cast<float>(countOf(_dicAidIndexToBridgesAmount, aidIndex)) +
           s.PriceWeightForOneStall * static_cast<float>(countOf(_dicAidIndexToLockStallAmount, aidIndex)) +
           s.PriceWeightForAllUpgradeShovel + s.PriceWeightForAllUpgradeDetector + s.PriceWeightForAllUpgradeBackpack;
}

// Gives the part's value times weight over weight sum. A part worth 1100 with a weight sum of 11
// asks 200 for a bridge of weight 2.
double BalanceEconomy::priceShare(int aidIndex, float weight) const {
    if (aidIndex < 0 || aidIndex >= _aidAmount) {
        // Checked designer data never asks this. Pricing from a missing part's value would
        // give the stall or bridge away for nothing; it costs what the dearest part asks.
        double dearest = 0.0;
        // Each k here is a valid part, so the call to itself goes one step deep and ends. On an
        // island without parts the loop does not run and the price is 0.
        for (int k = 0; k < _aidAmount; ++k) dearest = std::max(dearest, priceShare(k, weight));
        platform::Log::Error("ERROR#be3nopart; BalanceEconomy: island part {} is not on this island ({} parts); priced as the "
                             "dearest part, {}",
                             aidIndex, _aidAmount, dearest);
        return dearest;
    }
    const float sum = getPriceWeightSum(aidIndex);
    // This has to come before the division, which would otherwise yield an infinity or NaN as the
    // price.
    if (sum == 0.0f) {
        platform::Log::Error("ERROR#be4weights; BalanceEconomy: the price weights of island part {} sum to 0; the price is 0", aidIndex);
        return 0.0;
    }
    // The quotient is taken in single precision and widened only afterwards; dividing in double
    // could shift the rounded price.
    const float quotient = weight / sum;
    return r3(GetPartValue(aidIndex) * static_cast<double>(quotient));
}

// The second argument plays no part in the price, so all locked stalls of a part cost the same.
double BalanceEconomy::GetPriceOfStall(int aidIndex, int) const {
    return priceShare(aidIndex, _balanceEconomySettings.PriceWeightForOneStall);
}

double BalanceEconomy::GetPriceOfBridge(int aidIndex, int) const {
    return priceShare(aidIndex, _balanceEconomySettings.PriceWeightForOneBridge);
}

// Prices one tool level in two shares: the tool's share of the part's value, then this level's
// share among the L levels of the part. With L = 5, P = 3 and level 22, a is 7, so the level is
// step 2 of part 1. If that part is worth 1000, the tool weighs 3 of 10, and the inner start is 1
// with a step of 0.5, the step weighs 2 of 10, and the price is 1000 * 0.3 * 0.2 = 60.
double BalanceEconomy::calcPriceOfUpgradeInventory(int inventoryLevel, int levelsPerAid, float priceWeightForAllLevels,
                                                   float priceWeightInnerStart, float priceWeightInnerStep) const {
    int L = levelsPerAid;
    // L is a divisor below, so zero or a negative setting must be replaced before it is used.
    if (L <= 0) {
        platform::Log::Error("ERROR#be5levels; BalanceEconomy: {} levels per island part; 1 is used", L);
        L = 1;
    }
    const int P = _aidAmountInPrevIslands;
    // Levels count over the whole game, so those worth L per earlier part are taken off first. A
    // level below that clamps to 0 and is priced from part 0, step 0.
    const int a = std::max(inventoryLevel - L * P, 0);
    const int k = a / L;

    // Tools can be upgraded past the island's last part. There is no stored value for such a part,
    // so it is extended from the last part with gems by a power of IslandPowValue whose exponent
    // rises by one with each further part.
    double V = 0.0;
    if (k < _aidAmount)
        V = GetPartValue(k);
    else
        V = GetPartValue(_lastAidIndex) * std::pow(static_cast<double>(_balanceEconomySettings.IslandPowValue),
                                                   static_cast<double>(k + 1 - _lastAidIndex));
    // A level that belongs to an earlier island costs a quarter of this island's first level.
    const double m = inventoryLevel < L * P ? 0.25 : 1.0;

    float sum = 0.0f;
    // Sums the weights of all L steps, so that the steps of one part add up to the tool's full
    // share, apart from rounding.
    for (int i = 0; i < L; ++i) sum += (1.0f + static_cast<float>(i) * priceWeightInnerStep) * priceWeightInnerStart;
    const float weightSum = getPriceWeightSum(k);
    // Both sums are divisors below, so a zero in either ends here with a price of 0.
    if (sum == 0.0f || weightSum == 0.0f) {
        platform::Log::Error("ERROR#be6upweights; BalanceEconomy: the upgrade price weights sum to 0; the price is 0");
        return 0.0;
    }
    // a - L * k is the step within the part, from 0 to L - 1, and runs over the same weights as
    // the loop that built the sum.
    const float inner = (1.0f + static_cast<float>(a - L * k) * priceWeightInnerStep) * priceWeightInnerStart / sum;
    return r3(m * (V * static_cast<double>(priceWeightForAllLevels) / static_cast<double>(weightSum) * static_cast<double>(inner)));
}

double BalanceEconomy::GetPriceOfUpgradeShovel(int shovelLevel) const {
    const auto& s = _balanceEconomySettings;
    // The setting is passed on as it stands. The price calculation replaces a value of 0 or less
    // by 1, just as BalanceGameValue does for digging, so prices and digging keep the same levels
    // per part.
    return calcPriceOfUpgradeInventory(shovelLevel, _balanceGameValue.BalanceGameValuesSettings().ShovelLevelsPerGround,
                                       s.PriceWeightForAllUpgradeShovel, s.PriceWeightForUpdateShovelStart,
                                       s.PriceWeightForUpdateShovelStep);
}

double BalanceEconomy::GetPriceOfUpgradeDetector(int detectorLevel) const {
    const auto& s = _balanceEconomySettings;
    return calcPriceOfUpgradeInventory(detectorLevel, _balanceGameValue.BalanceGameValuesSettings().DetectorLevelsPerAid,
                                       s.PriceWeightForAllUpgradeDetector, s.PriceWeightForUpdateDetectorStart,
                                       s.PriceWeightForUpdateDetectorStep);
}

double BalanceEconomy::GetPriceOfUpgradeBackpack(int backpackLevel) const {
    const auto& s = _balanceEconomySettings;
    return calcPriceOfUpgradeInventory(backpackLevel, _balanceGameValue.BalanceGameValuesSettings().BackpackLevelPerAid,
                                       s.PriceWeightForAllUpgradeBackpack, s.PriceWeightForUpdateBackpackStart,
                                       s.PriceWeightForUpdateBackpackStep);
}

// The target is 80 percent of all gems on the island, taken from the box counts and not from the
// rounded counts per level. Three parts with 4 boxes each hold 60 gems, which gives a target of
// 48.
int BalanceEconomy::GetIslandTargetGemAmount() const {
    int total = 0;
    for (int k = 0; k < _aidAmount; ++k) total += GetGemsAmountTotal(k);
    return roundToInt(0.8f * static_cast<float>(total));
}

// Counts the entries anew on each call, over all parts of the island, unlike the part values
// stored at construction.
int BalanceEconomy::calcArtifactAmount() const {
    int amount = 0;
    for (const auto* entry : _islandProgress.TreasureProgress().GetPositionDataList())
        if (entry->TreasureType == static_cast<int>(TreasureType::Artifact)) ++amount;
    return amount;
}

}  // namespace Ostrivale::Game
