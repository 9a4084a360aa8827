/*
 * Registers the "WaterTile" template, whose builder gives each new tile object a mesh filter and a
 * renderer.
 */
#include "game/island_bounds/island_bounds_templates.h"

#include "platform/mesh/mesh_filter.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/shapes/stand_in_models.h"
#include "platform/shapes/stock_materials.h"

#include <memory>

namespace Ostrivale::Game {

void RegisterIslandBoundsTemplates(platform::Templates& templates) {
    // Every tile shares one plane and one material.
    auto mesh = std::make_shared<platform::Mesh>(platform::shapes::WaterTileMesh());
    // The material is made once, here at registration; the captures keep it and the mesh available
    // after this function returns.
    templates.Register("WaterTile", [mesh, material = platform::shapes::MakeStockMaterial("Water")](platform::SceneObject& root) {
        root.AddComponent<platform::MeshFilter>(mesh);
        root.AddComponent<platform::MeshRenderer>(material);
    });
}

}  // namespace Ostrivale::Game
