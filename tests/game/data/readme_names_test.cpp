// The designers' list of asset names in data/README.md covers every canonical name.
#include "game/settings/asset_names.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace Ostrivale::Game {
namespace {

TEST(DataReadme, ListsEveryAssetName) {
    std::ifstream in(std::string(OV_DATA_DIR) + "/README.md");
    // Stops here when the list cannot be opened, instead of failing once for every name.
    ASSERT_TRUE(in);
    std::stringstream text;
    text << in.rdbuf();
    const std::string readme = text.str();
    // The backticks are part of the search, so `BackpackGem` does not count as a mention of `Gem`.
    auto listed = [&](std::string_view name) { return readme.find("`" + std::string(name) + "`") != std::string::npos; };
    // These checks are not fatal, so one run names every asset that is missing.
    for (const auto& t : AssetNames::Templates) EXPECT_TRUE(listed(t.Name)) << t.Name;
    for (const auto& t : AssetNames::TreasureTemplates) EXPECT_TRUE(listed(t.TemplateName)) << t.TemplateName;
    for (auto name : AssetNames::Meshes) EXPECT_TRUE(listed(name)) << name;
    for (auto name : AssetNames::Materials) EXPECT_TRUE(listed(name)) << name;
    for (auto name : AssetNames::Sprites) EXPECT_TRUE(listed(name)) << name;
}

}  // namespace
}  // namespace Ostrivale::Game
