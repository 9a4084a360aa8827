#pragma once
// Loads and checks the whole designer data set. A data set with any problem does not
// load: the caller gets every problem, one "<file>: <key>: <reason>" line each, and
// should print them and stop.
#include "game/data/game_settings.h"
#include "game/settings/asset_catalog.h"
#include "game/settings/problem.h"
#include "platform/runtime/threads.h"

#include <filesystem>
#include <memory>

namespace Ostrivale::Game::Data {

struct GameDataLoadResult {
    std::unique_ptr<GameSettings> Settings;  // null when there were problems
    ProblemList Problems;
    bool Ok() const { return Settings != nullptr; }
};

// With `workers`, the files are read and parsed on them while the caller waits; the
// result, problems and their order included, is the same as without.
GameDataLoadResult LoadGameData(const std::filesystem::path& dataDir, const AssetCatalog& catalog,
                                platform::WorkerPool* workers = nullptr);

// Checks across records and islands (run by LoadGameData; exposed for tests), the islands
// on `workers` when given, with the same problems in the same order.
void ValidateGameData(const GameSettings& settings, ProblemList& problems, platform::WorkerPool* workers = nullptr);

}  // namespace Ostrivale::Game::Data
