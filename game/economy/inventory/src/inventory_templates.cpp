#include "game/inventory/inventory_items.h"

#include "platform/mesh/mesh_filter.h"
#include "platform/mesh/mesh_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/shapes/stand_in_models.h"
#include "platform/shapes/stock_materials.h"

#include <memory>

namespace Ostrivale::Game::Inventory {
namespace {

// One visible part: a child with the stand-in model.
platform::SceneObject& addPart(platform::SceneObject& root, const char* name, const std::shared_ptr<platform::Mesh>& mesh,
                               const platform::MaterialPtr& material) {
    platform::SceneObject& part = root.CreateChild(name);
    part.AddComponent<platform::MeshFilter>(mesh);
    part.AddComponent<platform::MeshRenderer>(material);
    return part;
}

// TItem decides which factory accepts the template: each looks for its own component on the new
// object and rejects it otherwise.
template <typename TItem>
void registerTool(platform::Templates& templates, const char* name, InventoryPosTag posTag,
                  std::shared_ptr<platform::Mesh> mesh) {
    auto material = platform::shapes::MakeStockMaterial("Model");
    // Captured by value because the builder outlives this call. The copies are shared pointers, so
    // tools made from one template share a mesh and a material.
    templates.Register(name, [=](platform::SceneObject& root) {
        auto& item = root.AddComponent<TItem>();
        // The part is created first and then handed over as the item's only one, so it takes the
        // first container when hung.
        item.SetTemplateParts(posTag, {&addPart(root, "Model", mesh, material)});
    });
}

}  // namespace

void RegisterInventoryTemplates(platform::Templates& templates) {
    using platform::shapes::DetectorMesh;
    using platform::shapes::ShovelMesh;
    // Moves a freshly built mesh into shared ownership, as the builders need.
    auto mesh = [](platform::Mesh m) { return std::make_shared<platform::Mesh>(std::move(m)); };
    registerTool<Shovel>(templates, "ShovelSimple", InventoryPosTag::Shovel_Simple, mesh(ShovelMesh(0)));
    registerTool<Shovel>(templates, "ShovelDrill", InventoryPosTag::Shovel_Drill, mesh(ShovelMesh(1)));
    registerTool<Shovel>(templates, "ShovelDouble", InventoryPosTag::Shovel_Double, mesh(ShovelMesh(2)));
    // The super shovel is held like the double one.
    registerTool<Shovel>(templates, "ShovelSuper", InventoryPosTag::Shovel_Double, mesh(ShovelMesh(3)));
    // The three detectors carry the same tag, so changing level swaps the model but not the
    // anchor.
    registerTool<Detector>(templates, "DetectorBasic", InventoryPosTag::Detector_Simple, mesh(DetectorMesh(0)));
    registerTool<Detector>(templates, "DetectorAdvanced", InventoryPosTag::Detector_Simple, mesh(DetectorMesh(1)));
    registerTool<Detector>(templates, "DetectorSuper", InventoryPosTag::Detector_Simple, mesh(DetectorMesh(2)));
}

}  // namespace Ostrivale::Game::Inventory
