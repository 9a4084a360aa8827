// The shipped islands' missions: all six kinds on every island, each reachable by
// ordinary play of that island alone.
#include "game/balance/balance_economy.h"
#include "game/data/game_data_loader.h"
#include "game/missions/mission_values.h"
#include "game/settings/asset_names.h"

#include <gtest/gtest.h>

#include <set>

namespace Ostrivale::Game {
namespace {

// Sums the Amount of the matching rows over all parts, not the number of rows. With rows of level
// 1 (2 pieces) and level 2 (3 pieces), level 2 gives 3, and anyLevel gives 5 whatever level is
// passed. A type other than Chest is counted as an artifact.
int treasuresOfLevel(const IslandData& data, TreasureType type, int level, bool anyLevel) {
    int n = 0;
    // Generic, because chest and artifact rows come from different collections and share just the
    // Level and Amount used here.
    auto count = [&](const auto& rows) {
        for (const auto& row : rows)
            if (anyLevel || row.Level == level) n += row.Amount;
    };
    for (const auto& part : *data.AidDataCollection) {
        if (type == TreasureType::Chest) count(part.MockupChestDataCollection());
        else count(part.MockupArtifactDataCollection());
    }
    return n;
}

TEST(ShippedMissions, EveryIslandHasAllSixKindsWithinReach) {
    const auto loaded = Data::LoadGameData(OV_DATA_DIR, AssetNames::MakeDefaultAssetCatalog());
    // Fatal on failure, since the next line dereferences the settings.
    ASSERT_TRUE(loaded.Ok());
    const Data::GameSettings& s = *loaded.Settings;
    const auto& islands = s.islandSettingsCollection;
    // Without this an empty island list would skip the loop and let the test pass with nothing
    // checked.
    ASSERT_GT(islands.Amount(), 0);
    for (int i = 0; i < islands.Amount(); ++i) {
        const IslandSettings& island = islands.GetIslandSettings(i);
        const IslandData data = island.GetIslandMockup().GetIslandData();
        // No treasures saved: the economy counts the gems alone, the least a player collects.
        StorageData::IslandProgress progress(i);
        const BalanceGameValue curves(s.BalanceGameValuesSettings, islands, progress);
        const BalanceEconomy economy(s.BalanceEconomySettings, data, progress, s.ChestCollection,
                                     island.ArtifactCollection(), curves, islands);
        // The upper limit for a gem target: what all parts of this island yield together.
        int gems = 0;
        for (int k = 0; k < economy.AidAmount(); ++k) gems += economy.GetGemsAmountTotal(k);

        // A set, so two records of one kind count once; the size of 6 at the end means six
        // different kinds and not merely six records.
        std::set<MissionType> kinds;
        for (const auto& record : data.MissionCollection->GetMissionDataList()) {
            using namespace Missions;
            const std::string where = fmt::format("island {} mission {}", i, record->MissionId);
            kinds.insert(record->MissionType);
            // The reward base depends on the kind: chest missions use the total value, the others
            // the mission total. A base of 0 would give a reward of 0, which this rejects.
            EXPECT_GT(MissionRewardValue(record->MissionType == MissionType::DigUpChest ? economy.GetTotalValue()
                                                                                        : economy.GetMissionTotalValue(),
                                         record->RewardValueNorm),
                      0)
                << where;
            // Each cast gives null unless the record is of that target type, so the chain picks
            // the check that fits. A record matching none of them gets just the reward check
            // above.
            if (const auto* m = dynamic_cast<const MissionTargetDataCollectCurrency*>(record.get())) {
                const double target = CollectCurrencyTarget(economy.GetTotalValue(), m->TotalValueNormalized);
                EXPECT_GT(target, 0) << where;
                // Not implied by the fraction, because the target is rounded up to tens: a base of
                // 9 at 0.5 becomes 10, more than the island holds.
                EXPECT_LE(target, economy.GetTotalValue()) << where;
            } else if (const auto* m = dynamic_cast<const MissionTargetDataCollectGems*>(record.get())) {
                EXPECT_GT(m->GemsAmount, 0) << where;
                EXPECT_LE(m->GemsAmount, gems) << where;
            } else if (const auto* m = dynamic_cast<const MissionTargetDataSellArtifact*>(record.get())) {
                EXPECT_GT(m->Number, 0) << where;
                // The mission's level is ignored when it accepts artifacts of any level; otherwise
                // pieces of that exact level have to suffice.
                EXPECT_LE(m->Number, treasuresOfLevel(data, TreasureType::Artifact, m->ArtifactLevel, m->AnyArtifactLevel))
                    << where;
            } else if (const auto* m = dynamic_cast<const MissionTargetDataDigUpChests*>(record.get())) {
                EXPECT_GT(m->Amount, 0) << where;
                // Chest missions name one level, so chests of other levels do not help to reach
                // the amount.
                EXPECT_LE(m->Amount, treasuresOfLevel(data, TreasureType::Chest, m->Level, false)) << where;
            } else if (const auto* m = dynamic_cast<const MissionTargetDataUpgrade*>(record.get())) {
                // One upgrade a part at least is bought in ordinary play.
                EXPECT_GT(m->Number, 0) << where;
                EXPECT_LE(m->Number, economy.AidAmount()) << where;
            } else if (const auto* m = dynamic_cast<const MissionTargetDataUseBooster*>(record.get())) {
                EXPECT_TRUE(m->AnyBooster) << where << ": a single booster kind may never be offered";
                EXPECT_GT(m->Number, 0) << where;
                // The limit is one booster a part, the same measure as for upgrades.
                EXPECT_LE(m->Number, economy.AidAmount()) << where;
            }
        }
        EXPECT_EQ(kinds.size(), 6u) << "island " << i;
    }
}

}  // namespace
}  // namespace Ostrivale::Game
