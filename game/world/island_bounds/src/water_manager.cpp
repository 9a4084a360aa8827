/*
 * Lays a rectangular grid of water tiles under the island, sized from the ground marks. The
 * constructor does all the work: it measures the extent of the marks, turns it into tile counts,
 * checks the template and then places the tiles. Cell x maps to world x and cell y to world z.
 */
#include "game/island_bounds/water_manager.h"

#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/scene/scene_object.h"
#include "wexmoorly/utils/scene_container_manager.h"

#include <algorithm>
#include <cmath>

namespace Ostrivale::Game {
namespace {

// Starts inverted, so the first mark replaces both corners. This holds for positions within a
// million in x and a hundred thousand in y.
struct GridExtent {
    Cell min{1000000, 100000};
    Cell max{-1000000, -100000};
};

GridExtent groundExtent(const IslandData& islandData) {
    GridExtent e;
    for (const auto& mark : islandData.GroundMarks) {
        e.min = {std::min(e.min.x, mark.Position.x), std::min(e.min.y, mark.Position.y)};
        e.max = {std::max(e.max.x, mark.Position.x), std::max(e.max.y, mark.Position.y)};
    }
    return e;
}

// Tiles needed to span `cells` (single precision, as the layout was tuned with).
int tilesAcross(int cells) { return static_cast<int>(std::ceil(static_cast<float>(cells) / WaterManager::TileSize)); }

}  // namespace

WaterManager::WaterManager(const IslandSettingsCollection& islandSettingsCollection,
                           const StorageData::IslandProgress& islandProgress, const IslandData& islandData,
                           const CommonSettings& commonSettings, platform::Engine& engine) {
    // Without ground the extent stays inverted, both counts come out strongly negative
    // and there is no water.
    if (islandData.GroundMarks.empty()) return;
    const IslandSettings& island = islandSettingsCollection.GetIslandSettings(islandProgress.IslandIndex());
    const GridExtent extent = groundExtent(islandData);
    // The extent is a difference of positions, so a single column of ground gives 0 tiles here and
    // relies on the margin below for its water.
    const int nx = tilesAcross(extent.max.x - extent.min.x);
    const int nz = tilesAcross(extent.max.y - extent.min.y);

    const std::string& templateName = island.WaterTemplate().Name;
    // Checked once before the loops, so a missing template logs one error instead of one per tile.
    if (!engine.GetTemplates().Has(templateName)) {
        platform::Log::Error("ERROR#wtr55tmplmissing; name = {}", templateName);
        return;
    }
    platform::SceneObject& container = Wexmoorly::Utils::SceneContainerManager::Instance(engine).GetContainer("WaterCont").Object();
    const float height = -DepthBelowGround - commonSettings.GroundDeep;
    // The bounds are inclusive and add a margin round the ground. With nx = 3 and nz = 3, ix runs
    // from -1 to 4 (6 columns) and iz from -1 to 6 (8 rows), the wider margin being towards larger
    // z.
    for (int ix = -1; ix <= nx + 1; ++ix) {
        for (int iz = -1; iz <= nz + 3; ++iz) {
            platform::SceneObject* tile = engine.Instantiate(templateName, &container);
            if (!tile) continue;
            tile->GetTransform().SetPosition({static_cast<float>(extent.min.x) + TileSize * static_cast<float>(ix), height,
                                              static_cast<float>(extent.min.y) + TileSize * static_cast<float>(iz)});
            tile->GetTransform().SetLocalScale(platform::Vector3{TileSize});
        }
    }
}

}  // namespace Ostrivale::Game
