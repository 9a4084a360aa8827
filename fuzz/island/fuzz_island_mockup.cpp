// Any text given as an island map ends in a mock-up or in listed problems, never a
// crash; a mock-up that loads can be read and checked.
#include "game/island/island_data_validator.h"
#include "game/island/tiled_mockup_loader.h"
#include "game/settings/asset_names.h"
#include "platform/runtime/log.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// A folder holding the part file the seed maps name.
const std::filesystem::path& partFolder() {
    static const std::filesystem::path dir = [] {
        const auto d = std::filesystem::temp_directory_path() / "ov_fuzz_island_mockup";
        std::filesystem::create_directories(d);
        std::ofstream(d / "island.mockup.json")
            << R"({"_islandPartDataCollection":[{"_mockupChestDataCollection":[],"_mockupArtifactDataCollection":[],
                 "_stallDataCollection":[{"StallIndex":0,"StallType":10,"UnlockOnStart":true}],"AidIndex":0}],
                 "_missionCollection":[]})";
        return d;
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Ostrivale::Game;
    platform::LogCapture quiet;  // foreign tiles log errors
    static const Data::AssetCatalog catalog = AssetNames::MakeDefaultAssetCatalog();
    const auto map = nlohmann::json::parse(data, data + size, nullptr, /*allow_exceptions=*/false);
    if (map.is_discarded()) return 0;
    Data::ProblemList problems;
    auto mockup = Data::LoadTiledMockupFromJson(map, partFolder(), "island.tmj", catalog, problems);
    if (!mockup) {
        if (problems.Empty()) std::abort();
        return 0;
    }
    if (!problems.Empty()) std::abort();
    IslandSettings island;
    island.SetIslandMockup(std::move(mockup));
    const IslandData read = island.GetIslandMockup().GetIslandData();
    if (!read.AidDataCollection || !read.MissionCollection) std::abort();
    Data::ValidateIsland(island, ChestCollection{}, problems);
    return 0;
}
