/*
 * Registers the backpack gem template: a root carrying the gem component and a scaled child that
 * holds the mesh and the renderer handed to it.
 */
#include "game/hero/hero_backpack_gem.h"

#include "platform/mesh/mesh_filter.h"
#include "platform/mesh/mesh_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/scene/transform.h"
#include "platform/shapes/stand_in_models.h"

#include <memory>

namespace Ostrivale::Game {

void RegisterBackpackGemTemplates(platform::Templates& templates) {
    // Built once and captured by the lambda, so all gems made from the template share one mesh.
    auto mesh = std::make_shared<platform::Mesh>(platform::shapes::GemMesh());
    templates.Register("BackpackGem", [mesh](platform::SceneObject& root) {
        // The stand-in gem is about 0.36 across; a backpack cell is 0.1.
        platform::SceneObject& model = root.CreateChild("Model");
        // 0.36 * 0.25 = 0.09, which fits within one cell of 0.1.
        model.GetTransform().SetLocalScale(platform::Vector3(0.25f));
        model.AddComponent<platform::MeshFilter>().SetSharedMesh(mesh);
        auto& renderer = model.AddComponent<platform::MeshRenderer>();
        root.AddComponent<HeroBackpackGem>().SetTemplateParts(&renderer);
    });
}

}  // namespace Ostrivale::Game
