#include "game/decor/decor_templates.h"

#include "game/decor/decor_item.h"
#include "game/world/layers.h"
#include "platform/mesh/mesh_filter.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/shapes/mesh_builder.h"
#include "platform/shapes/stand_in_models.h"
#include "platform/shapes/stock_materials.h"
#include "wexmoorly/utils/behaviours/rotations.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace Ostrivale::Game {
namespace {

// A round patch of ground under the trunk, just above the surface so it is not hidden.
std::shared_ptr<platform::Mesh> makeGroundPatch() {
    constexpr int Sides = 12;
    constexpr float Radius = 0.55f;
    std::vector<platform::Vector3> corners;
    for (int k = 0; k < Sides; ++k) {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(k) / Sides;
        corners.push_back({Radius * std::sin(a), 0.01f, Radius * std::cos(a)});   // clockwise seen from above
    }
    platform::shapes::MeshBuilder builder;
    builder.AddPolygon(corners);
    return std::make_shared<platform::Mesh>(builder.Build("DecorGroundPatch"));
}

struct TreeLook {
    const char* Name;
    platform::shapes::TreeKind Kind;
    float SensorHeight;
};

void registerTree(platform::Templates& templates, const TreeLook& look, const std::shared_ptr<platform::Mesh>& patch) {
    auto tree = std::make_shared<platform::Mesh>(platform::shapes::TreeMesh(look.Kind));
    // Each prop copies this material when it is made, so the template's own stays as authored.
    auto treeMaterial = platform::shapes::MakeStockMaterial("Model");
    auto patchMaterial = platform::shapes::MakeStockMaterial("GroundSand01");
    const float sensorHeight = look.SensorHeight;
    templates.Register(look.Name, [=](platform::SceneObject& root) {
        auto& item = root.AddComponent<DecorItem>();
        platform::SceneObject& ground = root.CreateChild("Ground");
        ground.AddComponent<platform::MeshFilter>(patch);
        auto& groundRenderer = ground.AddComponent<platform::MeshRenderer>(patchMaterial);
        platform::SceneObject& body = root.CreateChild("Tree");
        body.AddComponent<platform::MeshFilter>(tree);
        auto& treeRenderer = body.AddComponent<platform::MeshRenderer>(treeMaterial);
        // A heading of its own for every tree, so a grove does not read as one tree stamped
        // out; only the tree turns, its ground patch and sensor stay square to the grid.
        auto& turn = body.AddComponent<Wexmoorly::Utils::SetRandomStartRotation>();
        turn._x.Axis = false;
        turn._z.Axis = false;
        turn._y = {.Axis = true, .AngleMin = -180.0f, .AngleMax = 180.0f, .Step = 15.0f};
        // The hero's decor sensor sees this trigger; it covers the whole tree.
        platform::SceneObject& sensor = root.CreateChild("DecorSensor");
        sensor.SetLayer(Layers::Decor);
        auto& box = sensor.AddComponent<platform::BoxCollider>();
        box.SetTrigger(true);
        box.SetSize({0.9f, sensorHeight, 0.9f});
        box.SetCenter({0.0f, sensorHeight * 0.5f, 0.0f});
        item.SetTemplateParts(&groundRenderer, &treeRenderer, &sensor);
    });
}

}  // namespace

void RegisterDecorTemplates(platform::Templates& templates) {
    const auto patch = makeGroundPatch();
    registerTree(templates, {"TreeRound", platform::shapes::TreeKind::Round, 2.5f}, patch);
    registerTree(templates, {"TreePine", platform::shapes::TreeKind::Pine, 3.0f}, patch);
    registerTree(templates, {"TreePalm", platform::shapes::TreeKind::Palm, 3.0f}, patch);
}

}  // namespace Ostrivale::Game
