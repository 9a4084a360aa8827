/*
 * Fills the asset registry with the meshes and materials of the ground cells, then registers the
 * template a cell is built from. RegisterGroundAssets must run before RegisterGroundTemplates on
 * the same registry, since the floor's mesh and material are looked up while the template is being
 * registered. The template leaves the cell's own mesh and surface material unset;
 * Ground::Factory::Create puts them in before the cell wakes, finding them in the registry by
 * name.
 */
#include "game/ground/ground_assets.h"

#include "game/ground/ground.h"
#include "game/ground/ground_color_picker.h"
#include "game/ground/ground_deformable2.h"
#include "game/ground/tile_meshes.h"
#include "game/world/layers.h"
#include "platform/mesh/asset_registry.h"
#include "platform/physics/mesh_collider.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"

#include <array>

namespace Ostrivale::Game {
namespace {

using platform::Color;

constexpr Color rgb(int r, int g, int b) { return Color{r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

// One kind of earth. The name is the stem of two materials: "GroundSand" yields GroundSand01 and
// GroundSand02.
struct GroundLook {
    const char* name;
    Color surface;
    std::array<Color, 5> layers;   // from the surface down: layer 05 first, layer 01 last
};

// Colours of the earth from the surface down; the second material of each level is a
// shade lighter so neighbouring tiles read as a gentle checker.
constexpr GroundLook kLooks[] = {
    {"GroundSand", rgb(236, 208, 140), {rgb(236, 208, 140), rgb(214, 176, 110), rgb(190, 146, 88), rgb(160, 116, 70), rgb(120, 84, 52)}},
    {"GroundMeadow", rgb(122, 186, 84), {rgb(122, 186, 84), rgb(150, 112, 70), rgb(128, 92, 58), rgb(104, 74, 48), rgb(80, 58, 40)}},
    {"GroundClay", rgb(196, 120, 84), {rgb(196, 120, 84), rgb(176, 102, 70), rgb(150, 84, 58), rgb(124, 68, 48), rgb(96, 52, 40)}},
    {"GroundRock", rgb(150, 150, 160), {rgb(150, 150, 160), rgb(128, 128, 138), rgb(108, 106, 116), rgb(88, 86, 96), rgb(66, 64, 74)}},
};
// Thresholds on the 0..5 depth scale (1.2 world units below zero is 5).
constexpr float kThresholds[5] = {0.35f, 1.3f, 2.4f, 3.6f, 5.0f};

// Moves each colour channel the given share of its way to white, so 0.5 by 0.08 gives 0.54. Zero
// leaves the colour as it is; alpha is kept.
Color lighter(Color c, float amount) {
    return Color{c.r + (1.0f - c.r) * amount, c.g + (1.0f - c.g) * amount, c.b + (1.0f - c.b) * amount, c.a};
}

// The material's name is put together the same way as its key in RegisterGroundAssets, so change
// both together. A variant other than 1 counts as the second.
platform::MaterialPtr groundMaterial(const GroundLook& look, int variant) {
    auto m = std::make_shared<platform::Material>(std::string(look.name) + (variant == 1 ? "01" : "02"), "ground");
    const float shade = variant == 1 ? 0.0f : 0.08f;
    m->SetColor("_Color", lighter(look.surface, shade));
    m->SetColor("_HColor", Color{1.0f, 1.0f, 1.0f, 1.0f});
    m->SetColor("_SColor", Color{0.55f, 0.55f, 0.65f, 1.0f});
    m->SetFloat("_SpecularToonSmoothness", 0.1f);
    // The layer number falls while the index rises: n = 4 gives index 1, so layer04 takes
    // threshold 1.3 and the second colour down.
    for (int n = 5; n >= 1; --n) {
        const int index = 5 - n;   // layer 05 is the surface
        const std::string suffix = "0" + std::to_string(n);
        m->SetFloat("_PositionThreshold_layer" + suffix, kThresholds[index]);
        m->SetColor("_Color_layer" + suffix, lighter(look.layers[index], shade));
    }
    return m;
}

// Both triangles are wound so that the cross product of their edges points to +y. The plate is
// made at y = 0; the factory lowers the floor object to -GroundDeep.
std::shared_ptr<platform::Mesh> floorPlate() {
    auto mesh = std::make_shared<platform::Mesh>();
    mesh->SetName("GroundFloor");
    const std::vector<platform::Vector3> v = {{-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}};
    mesh->SetVertices(std::span<const platform::Vector3>(v));
    const std::vector<uint32_t> t = {0, 1, 2, 1, 3, 2};
    mesh->SetTriangles(t);
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace

void RegisterGroundAssets(platform::AssetRegistry& assets, float groundDeep) {
    // A tile type left out of this list would have no mesh registered for it.
    for (TileMeshType type : {TileMeshType::Top, TileMeshType::Corner, TileMeshType::Side, TileMeshType::RevCornerCenter,
                              TileMeshType::RevCornerLeft, TileMeshType::RevCornerRight}) {
        auto mesh = BuildGroundTileMesh(type, groundDeep);
        assets.RegisterMesh(mesh->Name(), mesh);
    }
    assets.RegisterMesh("GroundFloor", floorPlate());
    for (const GroundLook& look : kLooks) {
        assets.RegisterMaterial(std::string(look.name) + "01", groundMaterial(look, 1));
        assets.RegisterMaterial(std::string(look.name) + "02", groundMaterial(look, 2));
    }
    auto floor = std::make_shared<platform::Material>("GroundFloorMaterial", "lit");
    floor->SetColor("_Color", rgb(70, 52, 40));
    assets.RegisterMaterial("GroundFloorMaterial", floor);
}

void RegisterGroundTemplates(platform::Templates& templates, const platform::AssetRegistry& assets) {
    auto floorMesh = assets.GetMesh("GroundFloor");
    auto floorMaterial = assets.GetMaterial("GroundFloorMaterial");
    // The floor's mesh and material are captured by value, so the builder still holds them after
    // this function returns and the cells share them.
    templates.Register("GroundCell", [floorMesh, floorMaterial](platform::SceneObject& root) {
        root.SetLayer(Layers::Ground);
        auto& filter = root.AddComponent<platform::MeshFilter>();
        auto& renderer = root.AddComponent<platform::MeshRenderer>();
        root.AddComponent<platform::MeshCollider>();
        root.AddComponent<GroundColorPicker>(&renderer);
        // Relief: noise 0..1 to a smooth weight. Dig: the bowl is narrow at its bottom (the
        // dig point's radius below it), full width from the dig point's level up.
        root.AddComponent<GroundDeformable2>()._reliefCurve = platform::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
        // The key at 0.2 is the dig point's level for a radius of 0.5: DeformForDig spans 0.5
        // below the point to 2 above, and 0.5 / 2.5 = 0.2. At the bottom the bowl is 0.35 of the
        // radius wide.
        root.AddComponent<GroundDiggingController>()._diggingCurve =
            platform::AnimationCurve({{0.0f, 0.35f, 0.0f, 3.0f}, {0.2f, 1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
        platform::SceneObject& floor = root.CreateChild("Floor");
        floor.AddComponent<platform::MeshFilter>().SetSharedMesh(floorMesh);
        auto& floorRenderer = floor.AddComponent<platform::MeshRenderer>();
        floorRenderer.SetSharedMaterial(floorMaterial);
        // The factory reaches the mesh, material and floor through these pointers and skips a null
        // one silently, so a pointer not set here leaves that part of the cell unfilled.
        auto& ground = root.AddComponent<Ground>();
        ground._meshFilter = &filter;
        ground._meshRenderer = &renderer;
        ground._floor = &floorRenderer;
    });
}

}  // namespace Ostrivale::Game
