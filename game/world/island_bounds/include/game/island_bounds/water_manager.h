#pragma once
// Lays the water: a grid of 10 x 10 water tiles from the island's water template under
// the ground and around it, one tile of margin on the -x, +x and -z sides and three on
// the +z side (the camera looks toward +z). Everything is built in the constructor.
//
// Scene bindings it expects: Ostrivale::Game::IslandSettingsCollection (project),
// Ostrivale::Game::StorageData::IslandProgress, IslandData, CommonSettings (project) and
// platform::Engine (project).
#include "game/island/island_data.h"
#include "game/island/island_settings.h"
#include "game/progress/island_progress.h"
#include "game/settings/common_settings.h"

namespace platform {
class Engine;
}

namespace Ostrivale::Game {

class WaterManager {
public:
    static constexpr float TileSize = 10.0f;
    // The water's surface lies this far below the floor of the diggable ground.
    static constexpr float DepthBelowGround = 0.7f;

    WaterManager(const IslandSettingsCollection& islandSettingsCollection, const StorageData::IslandProgress& islandProgress,
                 const IslandData& islandData, const CommonSettings& commonSettings, platform::Engine& engine);
};

}  // namespace Ostrivale::Game
