// Prints the balance of every shipped island (as on a return visit, when the treasure
// placement is saved) so a reader can see the progression, and checks it grows.
#include "game/balance/balance_economy.h"
#include "game/data/game_data_loader.h"
#include "game/settings/asset_names.h"

#include <fmt/format.h>

#include <algorithm>
#include <gtest/gtest.h>

namespace Ostrivale::Game {
namespace {

// Scans the slots in order, so of several slots with the same level the earliest wins. Returns -1
// when no slot has the level.
int firstSlotOfLevel(const TreasureCollection& collection, int level) {
    for (const TreasureSlot& slot : collection.TreasureSlots())
        if (slot.TreasureTemplate().Level == level) return slot.TreasureId();
    return -1;
}

// The entries treasure placement would save for the mock-up's rows (cells made up).
void saveMockupTreasures(const IslandData& data, const ChestCollection& chests,
                         const ArtifactCollectionForIsland& artifacts, StorageData::IslandProgress& progress) {
    std::vector<StorageData::TreasureProgress::TreasurePositionData> entries;
    // Runs on across parts and both kinds of treasure, so each entry gets its own cell: {0, -100},
    // {1, -100} and so on.
    int n = 0;
    for (const auto& part : *data.AidDataCollection) {
        // A row stands for Amount items: an Amount of 3 gives three entries with the same treasure
        // id and different cells. The leading 1 marks artifacts, the 2 in the next loop chests.
        for (const auto& row : part.MockupArtifactDataCollection())
            for (int i = 0; i < row.Amount; ++i)
                entries.push_back({1, firstSlotOfLevel(artifacts, row.Level), part.AidIndex, {n++, -100}});
        for (const auto& row : part.MockupChestDataCollection())
            for (int i = 0; i < row.Amount; ++i)
                entries.push_back({2, firstSlotOfLevel(chests, row.Level), part.AidIndex, {n++, -100}});
    }
    progress.TreasureProgress().SetPositionDataList(entries);
}

TEST(DefaultIslandsBalance, PrintsAGrowingProgression) {
    const auto loaded = Data::LoadGameData(OV_DATA_DIR, AssetNames::MakeDefaultAssetCatalog());
    ASSERT_TRUE(loaded.Ok());
    const Data::GameSettings& s = *loaded.Settings;
    const auto& islands = s.islandSettingsCollection;
    double previousTotal = 0.0;
    for (int i = 0; i < islands.Amount(); ++i) {
        const IslandSettings& island = islands.GetIslandSettings(i);
        const IslandData data = island.GetIslandMockup().GetIslandData();
        StorageData::IslandProgress progress(i);
        // The treasures go into the progress before the curves and the economy are built from it.
        // The curves come before the economy, which takes them as an argument.
        saveMockupTreasures(data, s.ChestCollection, island.ArtifactCollection(), progress);
        const BalanceGameValue curves(s.BalanceGameValuesSettings, islands, progress);
        const BalanceEconomy economy(s.BalanceEconomySettings, data, progress, s.ChestCollection, island.ArtifactCollection(),
                                     curves, islands);

        fmt::print("\nIsland {} '{}': {} parts, total value {}, mission base {:.1f}\n", i, island.IslandName(),
                   economy.AidAmount(), economy.GetTotalValue(), economy.GetMissionTotalValue());
        fmt::print("  rewards: gems {} / {} / {}, chests {} / {} / {}, artifacts {} / {} / {}\n", economy.GetRewardForGem(0),
                   economy.GetRewardForGem(1), economy.GetRewardForGem(2), economy.GetRewardOfChest(0),
                   economy.GetRewardOfChest(1), economy.GetRewardOfChest(2), economy.GetRewardOfArtifact(0),
                   economy.GetRewardOfArtifact(1), economy.GetRewardOfArtifact(2));
        fmt::print("  targets: {} gems, {} artifacts\n", economy.GetIslandTargetGemAmount(),
                   economy.GetIslandTargetArtifactsAmount());
        // Levels run on through the islands: part k of this one owns levels (P + k) * L up to (P +
        // k + 1) * L - 1. With P = 3, L = 10 and k = 1 that is 40 to 49.
        const int P = curves.AidAmountInPrevIslands();
        const int L = s.BalanceGameValuesSettings.ShovelLevelsPerGround;
        for (int k = 0; k < economy.AidAmount(); ++k) {
            // Part k is reached by bridge k - 1, so part 0 has none and prints a dash.
            fmt::print("  part {}: value {}, gems {} ({} / {} / {}), locked stall {}, bridge in {}\n", k,
                       economy.GetPartValue(k), economy.GetGemsAmountTotal(k), economy.GetGemsAmount(k, 0),
                       economy.GetGemsAmount(k, 1), economy.GetGemsAmount(k, 2), economy.GetPriceOfStall(k, 0),
                       k > 0 ? fmt::format("{}", economy.GetPriceOfBridge(k - 1, 0)) : std::string("-"));
            std::string shovel, detector, backpack;
            double partUpgrades = 0.0;
            // A new player already has level 0, so the first part of the first island starts at 1:
            // levels 1 to 9 for L = 10.
            for (int level = std::max((P + k) * L, 1); level < (P + k + 1) * L; ++level) {
                shovel += fmt::format(" {}", economy.GetPriceOfUpgradeShovel(level));
                // Detector and backpack are priced at the shovel's level numbers, so the sum is
                // the cost of raising all three in step. It is printed as a share of the part's
                // value but not checked.
                partUpgrades += economy.GetPriceOfUpgradeShovel(level) + economy.GetPriceOfUpgradeDetector(level) +
                                economy.GetPriceOfUpgradeBackpack(level);
                EXPECT_GT(economy.GetPriceOfUpgradeShovel(level), 0) << i << " " << level;
            }
            fmt::print("    shovel levels {} .. {}:{}\n", std::max((P + k) * L, 1), (P + k + 1) * L - 1, shovel);
            fmt::print("    all upgrades of the part: {} ({:.0f}% of its value)\n", partUpgrades,
                       100.0 * partUpgrades / economy.GetPartValue(k));
            EXPECT_GT(economy.GetPriceOfStall(k, 0), 0);
            EXPECT_LT(economy.GetPriceOfStall(k, 0), economy.GetPartValue(k));
            EXPECT_GE(economy.GetGemsAmountTotal(k), 20) << "part " << k << " of island " << i;
        }
        // Each island must be worth more than five times the one before: after a total of 1000 the
        // next has to exceed 5000. For the first island previousTotal is 0, so its total only has
        // to be positive.
        EXPECT_GT(economy.GetTotalValue(), previousTotal * 5) << "island " << i;
        previousTotal = economy.GetTotalValue();
    }
}

}  // namespace
}  // namespace Ostrivale::Game
