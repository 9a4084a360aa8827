// The shipped data set in data/ loads and passes every check.
#include "game/data/game_data_loader.h"
#include "game/settings/asset_names.h"
#include "game/world/layers.h"
#include "platform/physics/layers.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace Ostrivale::Game::Data
