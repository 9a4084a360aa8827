// Island settings lookups and their fallbacks.
#include "game/island/island_settings.h"
#include "game/settings/asset_names.h"
#include "game/settings/inventory_settings.h"
#include "game/settings/record_file.h"
#include "platform/runtime/log.h"

#include <gtest/gtest.h>

namespace Ostrivale::Game {
namespace {

// Goes through the JSON reader with the default asset catalog, so the tests below run on a record
// filled from JSON. The problem check is an EXPECT, so a bad read is reported but the island is
// still returned.
IslandSettings islandWithTwoGroundConfigs() {
    IslandSettings island;
    Data::ProblemList problems;
    Data::ReadRecordFromJson(R"({"_islandName":"Test","_islandMockup":"x.tmj",
        "_decorVariantsList":[{"DecorType":1,"DecorTemplateVariants":["TreeRound","TreePine"]}],"_waterTemplate":"WaterTile",
        "_groundDataCollection":[{"Material01":"GroundSand01","Material02":"GroundSand02"},
                                 {"Material01":"GroundMeadow01","Material02":"GroundMeadow02"}],
        "_artifactCollectionForIsland":{"_treasureSlots":[]},"_kReliefMin":0,"_kReliefMax":0.01,"_sizeRelief":2})"_json,
                             "test", AssetNames::MakeDefaultAssetCatalog(), problems, island);
    EXPECT_TRUE(problems.Empty()) << ::testing::PrintToString(problems.Lines());
    return island;
}

TEST(IslandSettings, GroundLevelPastTheConfiguredOnesWrapsWithAnError) {
    const IslandSettings island = islandWithTwoGroundConfigs();
    platform::LogCapture log;
    EXPECT_EQ(island.GetGroundConfigByLevel(1).Material01.Name, "GroundMeadow01");
    EXPECT_TRUE(log.Errors().empty());
    // Two configurations cover levels 0 and 1, and higher levels wrap: level 5 gives entry 5 % 2 =
    // 1, the meadow, and level 2 gives entry 0, the sand.
    EXPECT_EQ(island.GetGroundConfigByLevel(5).Material01.Name, "GroundMeadow01");
    EXPECT_EQ(island.GetGroundConfigByLevel(2).Material02.Name, "GroundSand02");
    // The whole list is compared, so both out-of-range lookups must log one error apiece, in call
    // order.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"ERROR#dfs98jhkffsddd: lvl = 5; rel lvl = 5",
                                                      "ERROR#dfs98jhkffsddd: lvl = 2; rel lvl = 2"}));
}

TEST(IslandSettings, DecorVariantsListIsACopy) {
    const IslandSettings island = islandWithTwoGroundConfigs();
    auto variants = island.DecorVariantsList();
    variants.clear();
    // ASSERT, since the next line indexes element 0 and must not run on an empty list.
    ASSERT_EQ(island.DecorVariantsList().size(), 1u);
    EXPECT_EQ(island.DecorVariantsList()[0].DecorTemplateVariants.size(), 2u);
    EXPECT_EQ(island.KReliefMax(), 0.01f);
    EXPECT_EQ(island.ReliefSize(), 2.0f);
}

TEST(IslandSettingsCollection, IndexPastTheEndGivesTheLastIslandWithAnError) {
    std::vector<IslandSettings> list(3);
    IslandSettingsCollection islands(std::move(list));
    EXPECT_EQ(islands.Amount(), 3);
    platform::LogCapture log;
    // Addresses are compared, so the lookup has to hand out the stored element itself, and
    // default-built islands are enough. Index 3 of three islands falls back to element 2 and
    // accounts for the single error.
    EXPECT_EQ(&islands.GetIslandSettings(1), &islands.Islands()[1]);
    EXPECT_EQ(&islands.GetIslandSettings(3), &islands.Islands()[2]);
    EXPECT_EQ(log.Count("ERROR#ds90kljkjlkj"), 1);
}

TEST(ToolTables, IndicesPastTheTablesFallBackWithTheirErrors) {
    using namespace Inventory;
    const ShovelData first, last;
    // The super shovel stands beside the table: SuperInventoryIndex reaches it, and LastIndex does
    // not count it, giving 1 for two ordinary shovels.
    const ShovelDataCollection shovels({first, last}, ShovelData{});
    const TreasureDetectorDataCollection detectors({TreasureDetectorData{}}, TreasureDetectorData{});
    platform::LogCapture log;
    EXPECT_EQ(&shovels.GetData(1), &shovels.GetData(1));
    EXPECT_EQ(&shovels.GetData(SuperInventoryIndex), &shovels.GetSuperShovelData());
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_EQ(&shovels.GetData(7), &shovels.GetData(1));
    EXPECT_EQ(log.Count("ERROR#d99ddk"), 1);
    EXPECT_NE(detectors.GetData(0), nullptr);
    // Unlike a shovel index, which falls back to the last entry, a detector index past the end
    // gives null, so a caller has to check the pointer.
    EXPECT_EQ(detectors.GetData(1), nullptr);
    EXPECT_EQ(log.Count("ERROR#99dk"), 1);
    EXPECT_EQ(shovels.LastIndex(), 1);
}

}  // namespace
}  // namespace Ostrivale::Game
