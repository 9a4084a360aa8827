/*
 * Holds every settings record by value in one struct and ties each to its file through
 * ForEachRecord, the one walk over the whole set. The callback receives a different record type
 * from call to call, so it has to be generic, such as a lambda with an auto parameter. The loader
 * collects its load steps through this walk, so the order of the calls is also the order in which
 * problems are listed.
 */
#pragma once
// The 19 designer settings records in the order the settings installer binds them, each
// loaded from its own file in data/settings/.
#include "game/island/island_settings.h"
#include "game/settings/balance_settings.h"
#include "game/settings/booster_settings.h"
#include "game/settings/common_settings.h"
#include "game/settings/gem_settings.h"
#include "game/settings/inventory_settings.h"
#include "game/settings/treasure_collection.h"

namespace Ostrivale::Game::Data {

// The loader's steps hold references to these members while they run, so the struct must stay in
// place until the records are read.
struct GameSettings {
    ::SceneSettings SceneSettings;
    ::HeroSettings HeroPart;
    ::GroundSettings GroundPart;
    // The scope in front of the type is needed where a member has the name of its type, as the
    // member's name would otherwise clash with it inside the struct.
    Game::ChestCollection ChestCollection;
    Game::BalanceGameValuesSettings BalanceGameValuesSettings;
    Game::BalanceEconomySettings BalanceEconomySettings;
    ::CommonSettings CommonSettings;
    Inventory::TreasureDetectorDataCollection TreasureDetectorDataCollection;
    Inventory::ShovelDataCollection ShovelDataCollection;
    ::IslandCommonSettings IslandCommonSettings;
    Game::IslandSettingsCollection islandSettingsCollection;
    Settings::GemSettings GemSettings;
    ::CurrencySettings CurrencySettings;
    ::StallSettings StallSettings;
    ::CoinSpawnerSettings CoinSpawnerSettings;
    Boosters::BoosterConfigCollection BoosterConfigCollection;
    ::MissionCommonSettings MissionCommonSettings;
    ::PhysicsSettings PhysicsSettings;
    ::WayPointsSettings WayPointsSettings;

    // Calls f(file under data/, record) for every record in binding order.
    template <typename F>
    void ForEachRecord(F&& f) {
        // A new record needs a member above and a call here; without the call its file is not read
        // and the member keeps its default.
        f("settings/SceneSettings.json", SceneSettings);
        f("settings/HeroSettings.json", HeroPart);
        f("settings/GroundSettings.json", GroundPart);
        f("settings/ChestCollection.json", ChestCollection);
        f("settings/BalanceGameValuesSettings.json", BalanceGameValuesSettings);
        f("settings/BalanceEconomySettings.json", BalanceEconomySettings);
        f("settings/CommonSettings.json", CommonSettings);
        f("settings/TreasureDetectorDataCollection.json", TreasureDetectorDataCollection);
        f("settings/ShovelDataCollection.json", ShovelDataCollection);
        f("settings/IslandCommonSettings.json", IslandCommonSettings);
        // The loader searches for this exact path to learn whether the island list was read, so
        // the two strings must stay the same.
        f("settings/IslandSettingsCollection.json", islandSettingsCollection);
        f("settings/GemSettings.json", GemSettings);
        f("settings/CurrencySettings.json", CurrencySettings);
        f("settings/StallSettings.json", StallSettings);
        f("settings/CoinSpawnerSettings.json", CoinSpawnerSettings);
        f("settings/BoosterConfigCollection.json", BoosterConfigCollection);
        f("settings/MissionCommonSettings.json", MissionCommonSettings);
        f("settings/PhysicsSettings.json", PhysicsSettings);
        f("settings/WayPointsSettings.json", WayPointsSettings);
    }
};

}  // namespace Ostrivale::Game::Data
