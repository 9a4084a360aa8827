#include "game/bridges/bridge_templates.h"

#include "game/bridges/bridge.h"
#include "game/bridges/unlock_zone.h"
#include "game/world/layers.h"
#include "platform/mesh/mesh_filter.h"
#include "platform/mesh/mesh_renderer.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/shapes/stand_in_models.h"
#include "platform/shapes/stock_materials.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_builder.h"
#include "wexmoorly/utils/behaviours/placement.h"

#include <memory>

namespace Ostrivale::Game {

namespace {
constexpr float BridgeLength = 2.0f;
constexpr float BridgeWidth = 1.6f;
constexpr float CostLabelHeight = 0.45f;   // the label's middle; it is 0.8 high
}  // namespace

UnlockZone& AddUnlockZone(platform::SceneObject& parent, float size) {
    platform::SceneObject& root = parent.CreateChild("UnlockZone");
    auto& zone = root.AddComponent<UnlockZone>();

    platform::SceneObject& trigger = root.CreateChild("Trigger");
    trigger.SetLayer(Layers::UnlockZone);
    auto& box = trigger.AddComponent<platform::BoxCollider>();
    box.SetTrigger(true);
    box.SetSize({size, 1.0f, size});
    box.SetCenter({0.0f, 0.5f, 0.0f});

    platform::SceneObject& end = root.CreateChild("CoinEnd");
    end.GetTransform().SetLocalPosition({0.0f, 0.3f, 0.0f});

    // The price stands over the zone and turns with the camera, so it reads straight on from
    // wherever the hero looks at it; its foot stays just clear of the ground.
    platform::SceneObject& label = root.CreateChild("Cost");
    label.GetTransform().SetLocalPosition({0.0f, CostLabelHeight, 0.0f});
    label.GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
    label.AddComponent<platform::ui::Canvas>().SetRenderMode(platform::ui::RenderMode::WorldSpace);
    label.AddComponent<Wexmoorly::Utils::LookAtCamera>();
    platform::ui::Place(label, platform::ui::RectSpec::At({0.5f, 0.5f}, {0, 0}, {200, 80}));
    platform::ui::Text& text = platform::ui::AddText(label, "", 48);

    zone.SetTemplateParts(&trigger, &text, &end.GetTransform());
    return zone;
}

void RegisterBridgeTemplates(platform::Templates& templates) {
    auto mesh = std::make_shared<platform::Mesh>(platform::shapes::BridgeMesh(BridgeLength));
    auto material = platform::shapes::MakeStockMaterial("Model");
    templates.Register("Bridge", [=](platform::SceneObject& root) {
        auto& bridge = root.AddComponent<Bridge>();
        // Turned as a whole to the bridge's direction; the planks run across the cell.
        platform::SceneObject& turn = root.CreateChild("Turn");
        platform::SceneObject& walkway = turn.CreateChild("BridgeRoot");
        platform::SceneObject& model = walkway.CreateChild("Model");
        model.GetTransform().SetLocalPosition({0.0f, 0.0f, -BridgeLength * 0.5f});
        model.AddComponent<platform::MeshFilter>(mesh);
        model.AddComponent<platform::MeshRenderer>(material);
        // Walked on, but no ground cell: off the ground layer, so the shovel's sensors (and
        // the gems' ground test) never take the deck for one.
        walkway.SetLayer(Layers::Default);
        auto& deck = walkway.AddComponent<platform::BoxCollider>();
        deck.SetSize({BridgeWidth, 0.1f, BridgeLength});
        deck.SetCenter({0.0f, -0.05f, 0.0f});
        UnlockZone& zone = AddUnlockZone(root, 1.0f);
        bridge.SetTemplateParts(&walkway, {&turn.GetTransform()}, &zone);
    });
}

}  // namespace Ostrivale::Game
