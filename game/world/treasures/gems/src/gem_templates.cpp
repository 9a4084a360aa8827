/*
 * Supplies the asset registry with the materials whose names start with "Gem" and the template
 * store with a builder for the gem object. The builder puts body, collider and sensor on the root
 * and the visible mesh two levels down, then adds the Gem component and hands it pointers to those
 * parts.
 */
#include "game/treasures/gem_templates.h"

#include "game/settings/asset_names.h"
#include "game/treasures/gem.h"
#include "platform/mesh/asset_registry.h"
#include "platform/shapes/stock_materials.h"
#include "game/world/layers.h"
#include "platform/mesh/mesh_filter.h"
#include "platform/mesh/mesh_renderer.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/sensor.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/scene/transform.h"
#include "platform/shapes/stand_in_models.h"

#include <memory>

namespace Ostrivale::Game {

namespace {

// The stand-in gem is about 0.36 across; the model root scales a unit gem to the gem size.
constexpr float StandInGemWidth = 0.36f;

}  // namespace

void RegisterGemAssets(platform::AssetRegistry& assets) {
    // A name that yields no stock material is passed over and the rest still register.
    for (std::string_view name : AssetNames::Materials)
        if (name.starts_with("Gem"))
            if (auto material = platform::shapes::MakeStockMaterial(name)) assets.RegisterMaterial(std::string(name), material);
}

void RegisterGemTemplates(platform::Templates& templates) {
    // The mesh is built once; the lambda captures the shared pointer, which keeps it alive as long
    // as the registered builder.
    auto mesh = std::make_shared<platform::Mesh>(platform::shapes::GemMesh());
    templates.Register("Gem", [mesh](platform::SceneObject& root) {
        root.SetLayer(Layers::Gem);
        auto& body = root.AddComponent<platform::RigidBody>();
        auto& collider = root.AddComponent<platform::SphereCollider>();
        auto& sensor = root.AddComponent<platform::RangeSensor>();
        sensor.SetUpdateMode(platform::SensorUpdateMode::Manual);
        sensor.SetDetectLayers(platform::LayerBit(Layers::Ground));
        platform::SceneObject& modelRoot = root.CreateChild("Root");
        platform::SceneObject& model = modelRoot.CreateChild("Model");
        // 1 / 0.36 is about 2.78, so the mesh is one unit wide before the scale of "Root" applies.
        model.GetTransform().SetLocalScale(platform::Vector3(1.0f / StandInGemWidth));
        model.AddComponent<platform::MeshFilter>().SetSharedMesh(mesh);
        auto& renderer = model.AddComponent<platform::MeshRenderer>();
        // Added last, since it is given the addresses of the parts created above.
        root.AddComponent<Gem>().SetTemplateParts(&sensor, &body, &collider, &renderer, &modelRoot.GetTransform());
    });
}

}  // namespace Ostrivale::Game
