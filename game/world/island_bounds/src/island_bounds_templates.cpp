#include "game/island_bounds/island_bounds_templates.h"

#include "platform/mesh/mesh_filter.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"

#include <array>
#include <cstdint>
#include <memory>

namespace Ostrivale::Game {
namespace {

std::shared_ptr<platform::Mesh> makeWaterPlane() {
    auto mesh = std::make_shared<platform::Mesh>();
    mesh->SetName("WaterTile");
    const std::array<platform::Vector3, 4> corners{{{-0.5f, 0.0f, -0.5f}, {-0.5f, 0.0f, 0.5f}, {0.5f, 0.0f, 0.5f}, {0.5f, 0.0f, -0.5f}}};
    mesh->SetVertices(corners);
    const std::array<platform::Vector2, 4> uvs{{{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}}};
    mesh->SetUVs(0, uvs);
    // Clockwise seen from above: the face looks up.
    const std::array<std::uint32_t, 6> triangles{0, 1, 2, 0, 2, 3};
    mesh->SetTriangles(triangles);
    mesh->RecalculateNormals();
    return mesh;
}

platform::MaterialPtr makeWaterMaterial() {
    auto material = std::make_shared<platform::Material>("Water", "Water");
    material->SetColor("_Color", platform::Color{0.24f, 0.67f, 0.83f, 0.85f});
    material->SetColor("_DeepColor", platform::Color{0.08f, 0.32f, 0.55f, 1.0f});
    material->SetColor("_FoamColor", platform::Color{0.92f, 0.97f, 1.0f, 1.0f});
    return material;
}

}  // namespace

void RegisterIslandBoundsTemplates(platform::Templates& templates) {
    // Every tile shares one plane and one material.
    templates.Register("WaterTile", [mesh = makeWaterPlane(), material = makeWaterMaterial()](platform::SceneObject& root) {
        root.AddComponent<platform::MeshFilter>(mesh);
        root.AddComponent<platform::MeshRenderer>(material);
    });
}

}  // namespace Ostrivale::Game
