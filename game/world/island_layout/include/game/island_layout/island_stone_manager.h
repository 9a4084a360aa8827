#pragma once
// Builds the island's stones on the mock-up's stone marks. Each stone takes the tile and
// turn the ground rule picks from its stone neighbours, so a group of stones reads as one
// rock with edges, corners and inner corners.
//
// No scene service builds it yet.
#include "game/island/island_data.h"
#include "game/settings/common_settings.h"
#include "platform/scene/weak.h"

#include <vector>

namespace platform {
class AssetRegistry;
class Scene;
class SceneObject;
}  // namespace platform

namespace Ostrivale::Game {

class IslandStoneManager {
public:
    // Stones go to the root of `scene`; meshes and the material come from `assets`.
    IslandStoneManager(platform::Scene& scene, const platform::AssetRegistry& assets);

    void Initialize(const IslandCommonSettings& islandCommonSettings, const std::vector<IslandData::OthersMark>& othersMarks);

    const std::vector<platform::Weak<platform::SceneObject>>& Stones() const { return _stones; }

private:
    platform::Scene& _scene;
    const platform::AssetRegistry& _assets;
    std::vector<platform::Weak<platform::SceneObject>> _stones;
};

}  // namespace Ostrivale::Game
