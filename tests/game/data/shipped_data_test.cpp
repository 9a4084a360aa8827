// The shipped data set in data/ loads and passes every check.
#include "game/data/game_data_loader.h"
#include "game/island/island_mockup.h"
#include "game/settings/asset_names.h"
#include "game/world/layers.h"
#include "platform/physics/layers.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Ostrivale::Game::Data {
namespace {

TEST(ShippedData, LoadsWithoutProblems) {
    const auto result = LoadGameData(OV_DATA_DIR, AssetNames::MakeDefaultAssetCatalog());
    for (const std::string& line : result.Problems.Lines()) ADD_FAILURE() << line;
    ASSERT_TRUE(result.Ok());
}

// A buried gem passes its ground test when a ray down from it hits the mask: only the
// ground cells' layer may be in it (their meshes have no bottom face), so nothing under
// the surface answers before the ground over the gem is dug away.
TEST(ShippedData, GemsTestTheGroundLayerOnlyAndHaveAllThreeLevels) {
    const auto result = LoadGameData(OV_DATA_DIR, AssetNames::MakeDefaultAssetCatalog());
    ASSERT_TRUE(result.Ok());
    EXPECT_EQ(result.Settings->PhysicsSettings.GroundMask.Value, platform::LayerBit(Layers::Ground));
    const auto& rows = result.Settings->GemSettings.GemDataList;
    ASSERT_EQ(rows.size(), 3u);
    for (int level = 0; level < 3; ++level) EXPECT_EQ(rows[static_cast<size_t>(level)].Level, level);
    EXPECT_EQ(result.Settings->GemSettings.GemTemplate.Name, "Gem");
    EXPECT_EQ(result.Settings->GemSettings.BackpackGemTemplate.Name, "BackpackGem");
}

// A stall's zone, where the hero stands to use it, lies on the cell in front of its counter
// (one up the map, +y): with no ground there the stall could never be used.
TEST(ShippedData, EveryStallHasGroundInFrontOfItsCounter) {
    const auto result = LoadGameData(OV_DATA_DIR, AssetNames::MakeDefaultAssetCatalog());
    ASSERT_TRUE(result.Ok());
    const auto& islands = result.Settings->islandSettingsCollection;
    for (int i = 0; i < islands.Amount(); ++i) {
        const IslandData data = islands.GetIslandSettings(i).GetIslandMockup().GetIslandData();
        for (const auto& stall : data.StallMarks) {
            const Cell front{stall.Position.x, stall.Position.y + 1};
            const bool ground = std::any_of(data.GroundMarks.begin(), data.GroundMarks.end(),
                                            [&](const auto& g) { return g.Position == front; });
            EXPECT_TRUE(ground) << "island " << i + 1 << ": the stall at (" << stall.Position.x << ", " << stall.Position.y
                                << ") has no ground in front of it";
        }
    }
}

}  // namespace
}  // namespace Ostrivale::Game::Data
