/*
 * Loads the designer data in stages, each feeding the next: the records, then the mock-ups named
 * by the island list, then the checks across records and islands. The stages share one problem
 * list, and the settings are handed out only if it is still empty at the end. Reading and island
 * checks may run on workers, but joining results, comparing names and counting parts happen on the
 * calling thread, which keeps the outcome the same with or without workers.
 */
#include "game/data/game_data_loader.h"

#include "game/data/each_in_order.h"
#include "game/island/island_data_validator.h"
#include "game/island/tiled_mockup_loader.h"
#include "game/settings/record_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrivale::Game::Data {
namespace {

constexpr const char* StallFile = "settings/StallSettings.json";
// Must match the path that ForEachRecord gives for the island list. loadRecords finds that record
// by this string, and without a match the mock-ups would not be loaded.
constexpr const char* IslandsFile = "settings/IslandSettingsCollection.json";

// The records and then the mock-ups are read each on its own; their problems are listed
// in the order of the records and islands, whichever finished first.
bool loadRecords(const std::filesystem::path& dataDir, const AssetCatalog& catalog, GameSettings& settings,
                 platform::WorkerPool* workers, ProblemList& problems) {
    // One record's load step with its type hidden behind a function, so records of different types
    // fit in one list. The read flag keeps what the step returned.
    struct RecordLoad {
        std::string file;
        std::function<bool(ProblemList&)> load;
        bool read = false;
    };
    std::vector<RecordLoad> loads;
    settings.ForEachRecord([&](const char* file, auto& record) {
        // This reference is good only within the callback, because the next emplace_back may move
        // the elements. The stored function therefore captures the file name and the record, not
        // the element.
        RecordLoad& load = loads.emplace_back();
        load.file = file;
        load.load = [&dataDir, &catalog, file, &record](ProblemList& out) {
            return LoadRecordFile(dataDir, file, catalog, out, record);
        };
    });
    // The list no longer grows at this point, and each task sets only its own read flag, so the
    // tasks can run side by side.
    RunEachInOrder(
        workers, loads.size(), [&](std::size_t i, ProblemList& found) { loads[i].read = loads[i].load(found); }, problems);
    // Only the island list decides the return value, since the mock-ups depend on it alone.
    // Failures of other records reach the caller through the problem list.
    const auto islands =
        std::find_if(loads.begin(), loads.end(), [](const RecordLoad& load) { return load.file == IslandsFile; });
    return islands != loads.end() && islands->read;
}

void loadMockups(const std::filesystem::path& dataDir, const AssetCatalog& catalog, IslandSettingsCollection& islands,
                 platform::WorkerPool* workers, ProblemList& problems) {
    auto& list = islands.MutableIslands();
    // One place per island, so that workers can fill them without touching the island list.
    std::vector<std::unique_ptr<IslandMockup>> mockups(list.size());
    RunEachInOrder(
        workers, list.size(),
        [&](std::size_t i, ProblemList& found) {
            mockups[i] = LoadTiledMockup(dataDir, list[i].IslandMockupFile(), catalog, found);
        },
        problems, [&](std::size_t i, ProblemList&) {
            // Runs on the calling thread after the loading is done. An island whose mock-up came
            // back null is left as it was.
            if (mockups[i]) list[i].SetIslandMockup(std::move(mockups[i]));
        });
}

void checkStallTemplates(const GameSettings& s, ProblemList& problems) {
    // Each of these three stall types needs at least one template row; further rows of the same
    // type are accepted.
    for (StallType type : {StallType::SellGems, StallType::SellArtifacts, StallType::UpgradeInventory}) {
        const auto& rows = s.StallSettings.StallDataList;
        if (std::none_of(rows.begin(), rows.end(), [&](const StallData& r) { return r.StallType == type; }))
            problems.Add(StallFile, "StallDataList", fmt::format("no stall template for stall type {}", static_cast<int>(type)));
    }
}

void checkIcons(const GameSettings& s, ProblemList& problems) {
    const auto& currencies = s.CurrencySettings.CurrencyDataList;
    if (std::none_of(currencies.begin(), currencies.end(), [](const CurrencyData& c) { return c.CurrencyTag == CurrencyTag::General; }))
        problems.Add("settings/CurrencySettings.json", "CurrencyDataList", "no icon for the General currency (coins)");
    const auto& icons = s.MissionCommonSettings.MissionIconsList;
    for (MissionType type : EnumInfo<MissionType>::Values) {
        // Unknown is a value of the enum but needs no icon, so it must be skipped or it would be
        // reported as missing.
        if (type == MissionType::Unknown) continue;
        if (std::none_of(icons.begin(), icons.end(), [&](const auto& i) { return i.MissionType == type; }))
            problems.Add("settings/MissionCommonSettings.json", "MissionIconsList",
                         fmt::format("no icon for mission type {}", static_cast<int>(type)));
    }
}

// Every tool level a player can reach needs its own model row.
void checkToolRows(const GameSettings& s, int totalParts, ProblemList& problems) {
    const auto& curves = s.BalanceGameValuesSettings;
    // One row serves DetectorLevelsPerAid levels, and the extra 1 is for the row of level 0. A
    // maximum of 20 with 5 levels per row needs 20 / 5 + 1 = 5 rows. The lower limit of 1 keeps a
    // zero setting from being a divisor.
    const int detectorRows = curves.DetectorMaxLevel / std::max(curves.DetectorLevelsPerAid, 1) + 1;
    if (s.TreasureDetectorDataCollection.Count() < detectorRows)
        problems.Add("settings/TreasureDetectorDataCollection.json", "_treasureDetectorDataList",
                     fmt::format("{} rows, but detector levels 0 .. {} need {} (one per {} levels)",
                                 s.TreasureDetectorDataCollection.Count(), curves.DetectorMaxLevel, detectorRows,
                                 curves.DetectorLevelsPerAid));
    // The shovel has no maximum; each island part is worth ShovelLevelsPerGround levels.
    const int shovelRows = totalParts + 1;
    // Models count from 0, so a game with 6 island parts reaches model 6 and needs 7 rows.
    if (s.ShovelDataCollection.Count() < shovelRows)
        problems.Add("settings/ShovelDataCollection.json", "_shovelDataList",
                     fmt::format("{} rows, but the {} island parts of the game reach shovel model {}",
                                 s.ShovelDataCollection.Count(), totalParts, shovelRows - 1));
}

}  // namespace

// Reads the mock-up of every island, so the mock-ups must be set before this is called.
void ValidateGameData(const GameSettings& s, ProblemList& problems, platform::WorkerPool* workers) {
    checkStallTemplates(s, problems);
    checkIcons(s, problems);
    // Each island is checked on its own; its problems follow the name check of that island.
    const auto& islands = s.islandSettingsCollection.Islands();
    int totalParts = 0;
    std::set<std::string> names;
    // The name set and the part count are touched only in the settle step, which runs on the
    // calling thread in island order, so they need no lock.
    RunEachInOrder(
        workers, islands.size(),
        [&](std::size_t i, ProblemList& found) { ValidateIsland(islands[i], s.ChestCollection, found); }, problems,
        [&](std::size_t i, ProblemList& listed) {
            // The first island keeps the name and later ones are reported: if islands 0 and 2
            // share a name, the problem names index 2.
            if (!names.insert(islands[i].IslandName()).second)
                listed.Add(IslandsFile, fmt::format("_worldDataList[{}]._islandName", i), "two islands have this name");
            const auto parts = islands[i].GetIslandMockup().GetMockupAidDataCollection().IslandPartDataCollection();
            totalParts += parts ? static_cast<int>(parts->size()) : 0;
        });
    // Has to come after the islands are done, as the part count is complete only then.
    checkToolRows(s, totalParts, problems);
}

GameDataLoadResult LoadGameData(const std::filesystem::path& dataDir, const AssetCatalog& catalog, platform::WorkerPool* workers) {
    GameDataLoadResult result;
    auto settings = std::make_unique<GameSettings>();
    const bool islandsRead = loadRecords(dataDir, catalog, *settings, workers, result.Problems);
    // The mock-ups need only the island list, so their problems are found along with
    // those of every other record; the checks across records need them all.
    if (islandsRead) loadMockups(dataDir, catalog, settings->islandSettingsCollection, workers, result.Problems);
    // A problem in any record or mock-up ends the load here, with Settings still null, so the
    // checks below do not run on partly read data.
    if (!result.Problems.Empty()) return result;
    ValidateGameData(*settings, result.Problems, workers);
    // With problems found, the settings are not moved out and are freed on return, so the caller
    // gets either a full data set or the problem list.
    if (result.Problems.Empty()) result.Settings = std::move(settings);
    return result;
}

}  // namespace Ostrivale::Game::Data
