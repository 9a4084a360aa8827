// The island economy, on the worked island: part 0 has 2 gem boxes, one level-1 chest,
// one bridge and one locked stall; part 1 has 2 gem boxes, one level-0 artifact and one
// locked stall.
#include "game/balance/balance_economy.h"

#include "balance_fixtures.h"
#include "platform/runtime/log.h"

#include <gtest/gtest.h>

namespace Ostrivale::Game {
namespace {

using StorageData::TreasureProgress;

TreasureSlot slot(int id, const char* name, TreasureType type, int level) {
    return TreasureSlot(id, TreasureTemplateRef{name, level, type, TreasureSize::OneCell});
}

// All cells lie on the row y = 0: x 0 to 2 is part 0 and x 5 to 7 is part 1. A gem box or stall
// belongs to the part whose mark covers its cell.
IslandData workedIsland() {
    IslandData data;
    for (int x : {0, 1, 2}) data.AidMarks.push_back({{Cell{x, 0}}, 0});
    for (int x : {5, 6, 7}) data.AidMarks.push_back({{Cell{x, 0}}, 1});
    for (int x : {0, 1, 5, 6}) data.GemZoneMarks.push_back({{Cell{x, 0}}});
    data.StallMarks.push_back({{Cell{2, 0}}, 0});
    data.StallMarks.push_back({{Cell{7, 0}}, 0});
    data.AidDataCollection = std::make_shared<MockupAidDataCollection::AidDataList>(MockupAidDataCollection::AidDataList{
        {{}, {}, {{0, StallType::SellGems, false}}, 0}, {{}, {}, {{0, StallType::SellArtifacts, false}}, 1}});
    data.MissionCollection = std::make_shared<MissionCollection>();
    return data;
}

class BalanceEconomyTest : public ::testing::Test {
protected:
    void SetUp() override { placeTreasures(progress, 2001); }

    // Replaces the whole list: a chest at (0, 0) in part 0 and artifact 1000 at (5, 0) in part 1.
    // The chest id varies so that a test can place an unknown one.
    static void placeTreasures(StorageData::IslandProgress& p, int chestId) {
        p.TreasureProgress().SetPositionDataList({{2, chestId, 0, {0, 0}}, {1, 1000, 1, {5, 0}}});
    }

    // Change settings or data before calling this, since values are worked out at construction.
    // The fixture owns the curves so that they outlive the returned economy; a second call
    // replaces them, so each test makes one economy.
    BalanceEconomy makeEconomy(StorageData::IslandProgress& p) {
        curves = std::make_unique<BalanceGameValue>(curveSettings, islands, p);
        return BalanceEconomy(settings, data, p, chests, artifacts, *curves, islands);
    }

    BalanceEconomySettings settings;
    BalanceGameValuesSettings curveSettings;
    IslandSettingsCollection islands = Testing::IslandsWithParts({2, 2});
    IslandData data = workedIsland();
    ChestCollection chests{{slot(2000, "ChestA", TreasureType::Chest, 0), slot(2001, "ChestB", TreasureType::Chest, 1)}};
    ArtifactCollectionForIsland artifacts{{slot(1000, "ArtifactA", TreasureType::Artifact, 0)}};
    StorageData::IslandProgress progress{0};
    std::unique_ptr<BalanceGameValue> curves;
};

TEST_F(BalanceEconomyTest, RewardsOnIslandZero) {
    const BalanceEconomy economy = makeEconomy(progress);
    const double gems[] = {5, 10, 20}, chestRewards[] = {80, 160, 320}, artifactPrices[] = {100, 200, 400};
    for (int level = 0; level < 3; ++level) {
        EXPECT_EQ(economy.GetRewardForGem(level), gems[level]);
        EXPECT_EQ(economy.GetRewardOfChest(level), chestRewards[level]);
        EXPECT_EQ(economy.GetRewardOfArtifact(level), artifactPrices[level]);
    }
    // This is the level-0 reward, not the mean of 5, 10 and 20.
    EXPECT_EQ(economy.GetAvgRewardForGem(), 5);
}

// Island 1 multiplies by 10 once: a level-2 chest goes from 320 to 3200.
TEST_F(BalanceEconomyTest, EachFurtherIslandMultipliesMoneyByTen) {
    StorageData::IslandProgress second{1};
    placeTreasures(second, 2001);
    const BalanceEconomy economy = makeEconomy(second);
    EXPECT_EQ(economy.GetRewardForGem(0), 50);
    EXPECT_EQ(economy.GetRewardOfChest(2), 3200);
    EXPECT_EQ(economy.GetRewardOfArtifact(1), 2000);
}

// Two boxes of 5 gems give 10 per part. Part 0 shares them 70, 20 and 10 percent over the levels,
// part 1 0, 70 and 30, and a level past the last has none.
TEST_F(BalanceEconomyTest, GemsPerPartAndLevel) {
    const BalanceEconomy economy = makeEconomy(progress);
    EXPECT_EQ(economy.GetGemsAmountTotal(0), 10);
    EXPECT_EQ(economy.GetGemsAmount(0, 0), 7);
    EXPECT_EQ(economy.GetGemsAmount(0, 1), 2);
    EXPECT_EQ(economy.GetGemsAmount(0, 2), 1);
    EXPECT_EQ(economy.GetGemsAmount(1, 0), 0);
    EXPECT_EQ(economy.GetGemsAmount(1, 1), 7);
    EXPECT_EQ(economy.GetGemsAmount(1, 2), 3);
    EXPECT_EQ(economy.GetGemsAmount(0, 3), 0);
}

// The shares of 5 gems are 3.5, 1 and 0.5. Halves to even give 4, 1 and 0, which still add up to
// 5; rounding halves up would give 6.
TEST_F(BalanceEconomyTest, GemCountsRoundHalvesToEven) {
    data.GemZoneMarks.erase(data.GemZoneMarks.begin() + 1);  // part 0 keeps one gem box: 5 gems
    const BalanceEconomy economy = makeEconomy(progress);
    EXPECT_EQ(economy.GetGemsAmount(0, 0), 4);  // 3.5
    EXPECT_EQ(economy.GetGemsAmount(0, 1), 1);
    EXPECT_EQ(economy.GetGemsAmount(0, 2), 0);  // 0.5
}

// Part 0 is 7 x 5 + 2 x 10 + 1 x 20 = 75 for gems plus 160 for its chest. Part 1 is 7 x 10 + 3 x
// 20 = 130 plus 80 for the artifact, less than its price of 100. The mission base takes the gems
// alone: 205.
TEST_F(BalanceEconomyTest, PartValuesTotalsAndMissionBase) {
    const BalanceEconomy economy = makeEconomy(progress);
    EXPECT_EQ(economy.GetPartValue(0), 235);
    EXPECT_EQ(economy.GetPartValue(1), 210);
    EXPECT_EQ(economy.GetTotalValue(), 445);
    // The factor is 0.2 as a float widened to double; a plain 0.2 would fail the exact comparison.
    EXPECT_EQ(economy.GetMissionTotalValue(), 205 * 0.20000000298023224);
}

// A part's value is split by weight: 235 / 17 = 13.8 gives 14. Part 1 has no bridge to share with,
// so 210 / 16 = 13.1 gives 13.
TEST_F(BalanceEconomyTest, StallAndBridgePrices) {
    const BalanceEconomy economy = makeEconomy(progress);
    EXPECT_EQ(economy.GetPriceOfStall(0, 0), 14);
    EXPECT_EQ(economy.GetPriceOfStall(1, 0), 13);
    EXPECT_EQ(economy.GetPriceOfStall(1, 7), 13);  // every locked stall of a part costs the same
    EXPECT_EQ(economy.GetPriceOfBridge(0, 0), 14);
}

// Part 0 asks 14 for a stall and 14 for its bridge; part 1 (no bridge of its own) 13 and 13.
TEST_F(BalanceEconomyTest, APartTheIslandDoesNotHaveIsLoggedAndNeverFree) {
    const BalanceEconomy economy = makeEconomy(progress);
    platform::LogCapture log;
    // Each falls back to the dearest known part, 14 rather than part 1's 13.
    for (int missing : {2, -1, 40}) {
        EXPECT_EQ(economy.GetPriceOfStall(missing, 0), 14) << missing;
        EXPECT_EQ(economy.GetPriceOfBridge(missing, 0), 14) << missing;
    }
    EXPECT_EQ(log.Count("ERROR#be3nopart"), 6);
    EXPECT_EQ(log.Errors().size(), 6u);
}

// Ten levels go to a part, so level 1 is priced from part 0's 235 and level 10 from part 1's 210.
TEST_F(BalanceEconomyTest, UpgradePrices) {
    const BalanceEconomy economy = makeEconomy(progress);
    EXPECT_EQ(economy.GetPriceOfUpgradeShovel(1), 4);
    EXPECT_EQ(economy.GetPriceOfUpgradeShovel(10), 3);
    EXPECT_EQ(economy.GetPriceOfUpgradeShovel(25), 737);  // part 2 does not exist: 210 x 10^2
    // Detector and backpack use the same levels per part by default.
    EXPECT_EQ(economy.GetPriceOfUpgradeDetector(25), 737);
    EXPECT_EQ(economy.GetPriceOfUpgradeBackpack(1), 4);
}

// Island 0's two parts take levels 0 to 19, so level 5 belongs to an earlier island.
TEST_F(BalanceEconomyTest, LevelsOfEarlierIslandsCostAQuarter) {
    StorageData::IslandProgress second{1};  // island 0 of the chain has 2 parts: P = 2
    placeTreasures(second, 2001);
    const BalanceEconomy economy = makeEconomy(second);
    EXPECT_EQ(economy.GetPartValue(0), 2350);
    // Level 20 is this island's first: 2350 x 5 / 17 x 1 / 19 = 36.4.
    EXPECT_EQ(economy.GetPriceOfUpgradeShovel(20), 36);
    EXPECT_EQ(economy.GetPriceOfUpgradeShovel(5), 9);  // a quarter of 36.4
}

TEST_F(BalanceEconomyTest, IslandTargets) {
    const BalanceEconomy economy = makeEconomy(progress);
    EXPECT_EQ(economy.GetIslandTargetGemAmount(), 16);
    EXPECT_EQ(economy.GetIslandTargetArtifactsAmount(), 1);
}

TEST_F(BalanceEconomyTest, OnAFirstVisitTheValuesCoverTheGemsOnly) {
    StorageData::IslandProgress fresh{0};
    const BalanceEconomy economy = makeEconomy(fresh);
    EXPECT_EQ(economy.GetTotalValue(), 205);
    EXPECT_EQ(economy.GetIslandTargetArtifactsAmount(), 0);
    placeTreasures(fresh, 2001);
    EXPECT_EQ(economy.GetTotalValue(), 205);  // figures are fixed at construction
    EXPECT_EQ(economy.GetIslandTargetArtifactsAmount(), 1);  // the artifact target is counted at each call
}

// The capture opens before the economy is made because treasures are looked up during
// construction. Id 2099 is in neither collection, so its chest adds the level-0 reward of 80 to
// the gems' 75.
TEST_F(BalanceEconomyTest, UnknownTreasureIdCountsAsLevelZero) {
    StorageData::IslandProgress p{0};
    placeTreasures(p, 2099);
    platform::LogCapture log;
    const BalanceEconomy economy = makeEconomy(p);
    EXPECT_EQ(log.Count("ERROR#d88dkkd8aaaaa"), 1);
    EXPECT_EQ(economy.GetPartValue(0), 80 + 75);
}

// The weights are zeroed before construction and the capture opens after it, so both errors come
// from the price calls. Each price is 0 instead of a division by a zero sum.
TEST_F(BalanceEconomyTest, ZeroPriceWeightsAreLoggedAndPriceNothing) {
    settings.PriceWeightForOneBridge = settings.PriceWeightForOneStall = 0;
    settings.PriceWeightForAllUpgradeShovel = settings.PriceWeightForAllUpgradeDetector = 0;
    settings.PriceWeightForAllUpgradeBackpack = 0;
    settings.PriceWeightForUpdateShovelStart = 0;
    const BalanceEconomy economy = makeEconomy(progress);
    platform::LogCapture log;
    EXPECT_EQ(economy.GetPriceOfStall(0, 0), 0);
    EXPECT_EQ(economy.GetPriceOfUpgradeShovel(3), 0);
    EXPECT_EQ(log.Count("ERROR#be4weights"), 1);
    EXPECT_EQ(log.Count("ERROR#be6upweights"), 1);
    EXPECT_EQ(log.Errors().size(), 2u);
}

// Both marks are left out during construction. Counting one more stall in part 0 would bring its
// price down to 235 / 18 = 13.1, so the 14 shows that the bad marks take no share.
TEST_F(BalanceEconomyTest, StallMarkWithoutPartOrRowIsLoggedNotPriced) {
    data.StallMarks.push_back({{Cell{9, 9}}, 0});  // no part mark
    data.StallMarks.push_back({{Cell{1, 0}}, 5});  // part 0 has no stall 5
    platform::LogCapture log;
    const BalanceEconomy economy = makeEconomy(progress);
    EXPECT_EQ(log.Count("ERROR#be1stallpart"), 1);
    EXPECT_EQ(log.Count("ERROR#be2stallrow"), 1);
    EXPECT_EQ(log.Errors().size(), 2u);
    EXPECT_EQ(economy.GetPriceOfStall(0, 0), 14);
}

}  // namespace
}  // namespace Ostrivale::Game
