/*
 * Loads the shipped data and builds the balance objects of island 0 on it for tests. Members are
 * initialised in the order they are declared and later ones use earlier ones, so that order must
 * stay. settings and island are references reached through loaded, so a copy of the struct would
 * still refer to the original's data.
 */
#pragma once
// The shipped designer data with the balance of its first island, fresh progress (tests).
#include "game/balance/balance_economy.h"
#include "game/balance/balance_game_value.h"
#include "game/data/game_data_loader.h"
#include "game/island/island_data.h"
#include "game/settings/asset_names.h"

#include <gtest/gtest.h>

#include <memory>

namespace ov_test {

struct DefaultBalance {
    Ostrivale::Game::Data::GameDataLoadResult loaded =
        Ostrivale::Game::Data::LoadGameData(OV_DATA_DIR, Ostrivale::Game::AssetNames::MakeDefaultAssetCatalog());
    const Ostrivale::Game::Data::GameSettings& settings = *loaded.Settings;
    const Ostrivale::Game::IslandSettings& island = settings.islandSettingsCollection.GetIslandSettings(0);
    ::IslandData data = island.GetIslandMockup().GetIslandData();
    Ostrivale::Game::StorageData::IslandProgress progress{0};
    Ostrivale::Game::BalanceGameValue values{settings.BalanceGameValuesSettings, settings.islandSettingsCollection, progress};
    Ostrivale::Game::BalanceEconomy economy{settings.BalanceEconomySettings, data, progress, settings.ChestCollection,
                                            island.ArtifactCollection(), values, settings.islandSettingsCollection};
};

}  // namespace ov_test
