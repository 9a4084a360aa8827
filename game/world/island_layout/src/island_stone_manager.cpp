/*
 * Turns the stone marks into scene objects with a renderer, a mesh and a collider. Initialize
 * works in two passes: it first gathers all stone cells, then picks each cell's tile from its
 * neighbours and builds the object.
 */
#include "game/island_layout/island_stone_manager.h"

#include "game/ground/autotile.h"
#include "game/island/cell.h"
#include "platform/mesh/asset_registry.h"
#include "platform/mesh/mesh_filter.h"
#include "platform/mesh/mesh_renderer.h"
#include "platform/physics/mesh_collider.h"
#include "platform/runtime/log.h"
#include "platform/scene/scene.h"

#include <unordered_set>

namespace Ostrivale::Game {

namespace {
constexpr float StoneHeight = 0.2f;

// Types without a case of their own fall back to the plain tile mesh.
const MeshRef& meshFor(const TileMeshPack& pack, TileMeshType type) {
    switch (type) {
        case TileMeshType::Corner: return pack.TileCorner;
        case TileMeshType::Side: return pack.TileSide;
        case TileMeshType::RevCornerCenter: return pack.TileRevCorner;
        case TileMeshType::RevCornerLeft: return pack.TileRevCornerLeft;
        case TileMeshType::RevCornerRight: return pack.TileRevCornerRight;
        default: return pack.Tile;
    }
}
}  // namespace

IslandStoneManager::IslandStoneManager(platform::Scene& scene, const platform::AssetRegistry& assets)
    : _scene(scene), _assets(assets) {}

void IslandStoneManager::Initialize(const IslandCommonSettings& islandCommonSettings,
                                    const std::vector<IslandData::OthersMark>& othersMarks) {
    // The vector keeps the order of the marks, while the set answers neighbour lookups and drops
    // duplicates, so two stone marks on one cell give one stone.
    std::vector<Cell> stones;
    std::unordered_set<Cell, CellHash> isStone;
    for (const auto& mark : othersMarks)
        if (mark.Tag == MarkOtherTag::Stone && isStone.insert(mark.Position).second) stones.push_back(mark.Position);
    auto hasStone = [&](Cell cell) { return isStone.count(cell) > 0; };

    const platform::MaterialPtr material = _assets.GetMaterial(islandCommonSettings.StoneMaterial.Name);
    for (const Cell& cell : stones) {
        // Needs the complete set: choosing while still gathering would miss neighbours listed
        // later and give edges inside a rock.
        const TileChoice tile = ChooseTile(cell, hasStone);
        auto mesh = _assets.GetMesh(meshFor(islandCommonSettings.StoneMeshes, tile.type).Name);
        // Skipping before CreateObject leaves no empty stone object in the scene.
        if (!mesh) continue;   // the registry has logged the missing name
        platform::SceneObject& stone = _scene.CreateObject("Stone");
        stone.AddComponent<platform::MeshRenderer>(material);
        stone.AddComponent<platform::MeshFilter>(mesh);
        // The collider takes the same mesh as the filter, so the physical shape follows the chosen
        // tile.
        stone.AddComponent<platform::MeshCollider>().SetMesh(mesh);
        platform::Transform& t = stone.GetTransform();
        t.SetPosition({static_cast<float>(cell.x), StoneHeight, static_cast<float>(cell.y)});
        // The rule's angle is shifted by a quarter turn about the vertical axis: 90 becomes 0, and
        // 0 becomes -90.
        t.SetLocalRotation(platform::math::FromEuler({0.0f, static_cast<float>(tile.angle - 90), 0.0f}));
        _stones.emplace_back(&stone);
    }
}

}  // namespace Ostrivale::Game
