// The shipped data set in data/ loads and passes every check.
#include "game/data/game_data_loader.h"
#include "game/settings/asset_names.h"

#include <gtest/gtest.h>

namespace Ostrivale::Game::Data {
namespace {

TEST(ShippedData, LoadsWithoutProblems) {
    const auto result = LoadGameData(OV_DATA_DIR, AssetNames::MakeDefaultAssetCatalog());
    for (const std::string& line : result.Problems.Lines()) ADD_FAILURE() << line;
    ASSERT_TRUE(result.Ok());
}

}  // namespace
}  // namespace Ostrivale::Game::Data
