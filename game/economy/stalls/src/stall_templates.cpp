/*
 * Registers the builders for the three stall kinds and the price-list row. Each stall builder
 * calls addBooth for the shared parts, which also fills in the Stall component, and then adds the
 * one behaviour that sets its kind apart. Stall::Factory later instantiates by the template name
 * held in the stall settings, so the names registered here must agree with those settings.
 */
#include "game/stalls/stall_templates.h"

#include "game/bridges/bridge_templates.h"
#include "game/signals/ui_ids.h"
#include "game/stalls/stall.h"
#include "game/stalls/stall_sell_artifact.h"
#include "game/stalls/stall_sell_gems.h"
#include "game/stalls/stall_show_window_controller.h"
#include "game/stalls/ui_stall_sell_gems_price_list.h"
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

// Side length of both the hero's trigger and the pay-in zone, so the two cover areas of the same
// size.
constexpr float ZoneSize = 2.0f;
// In world units: the row template is 30 units high and the list is scaled by 0.01.
constexpr float RowHeight = 0.3f;

// Pointers into the stall being built, passed from addBooth to the builder; it owns none of them.
struct Booth {
    platform::SceneObject* root;        // shown while open
    platform::Transform* coinStart;     // where a sale's coins leave the booth
    platform::Transform* coinEnd;       // where they are thrown toward, in front of the counter
};

// Model, trigger and coin points all hang under StallRoot, so hiding that one object when the
// stall closes takes them all away, and the hero cannot set off a closed stall's zone.
Booth addBooth(platform::SceneObject& stallObject, platform::shapes::StallKind kind, StallType type) {
    auto& stall = stallObject.AddComponent<Stall>();
    platform::SceneObject& booth = stallObject.CreateChild("StallRoot");
    platform::SceneObject& model = booth.CreateChild("Model");
    model.AddComponent<platform::MeshFilter>(std::make_shared<platform::Mesh>(platform::shapes::StallMesh(kind)));
    model.AddComponent<platform::MeshRenderer>(platform::shapes::MakeStockMaterial("Model"));
    // The hero's stall-zone sensor sees this trigger in front of the counter.
    platform::SceneObject& zone = booth.CreateChild("Zone");
    zone.SetLayer(Layers::StallZone);
    // With a side of 2 the trigger reaches from z 0.2 to 2.2, from x -1 to 1, and, through its
    // raised centre, from the ground up to 1.
    zone.GetTransform().SetLocalPosition({0.0f, 0.0f, 1.2f});
    auto& trigger = zone.AddComponent<platform::BoxCollider>();
    trigger.SetTrigger(true);
    trigger.SetSize({ZoneSize, 1.0f, ZoneSize});
    trigger.SetCenter({0.0f, 0.5f, 0.0f});
    platform::SceneObject& start = booth.CreateChild("CoinStart");
    start.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.2f});
    platform::SceneObject& end = booth.CreateChild("CoinEnd");
    // Seen from CoinStart this lies 1.8 ahead and 0.5 lower, so coins are sent forward and
    // slightly down.
    end.GetTransform().SetLocalPosition({0.0f, 0.5f, 2.0f});

    // Given the stall object and not the booth, because the pay-in zone must show exactly while
    // the booth is hidden.
    UnlockZone& unlockZone = AddUnlockZone(stallObject, ZoneSize);
    // The zone object passed here is the one Stall compares with the collider in each hero signal,
    // so it must be the object that carries the trigger.
    stall.SetTemplateParts(type, &zone, &unlockZone, &booth);
    return {&booth, &start.GetTransform(), &end.GetTransform()};
}

UI::InGame::UIStallSellGemsPriceList& addPriceList(platform::SceneObject& parent) {
    platform::SceneObject& list = parent.CreateChild("PriceList");
    list.GetTransform().SetLocalPosition({0.0f, 2.6f, 0.0f});
    // Canvas units become hundredths of a world unit: the 120 by 55 panel below measures 1.2 by
    // 0.55, and that height equals PanelBaseHeight.
    list.GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
    list.AddComponent<platform::ui::Canvas>().SetRenderMode(platform::ui::RenderMode::WorldSpace);
    list.AddComponent<Wexmoorly::Utils::LookAtCamera>();   // read straight on, not from below
    auto& rect = platform::ui::Place(list, platform::ui::RectSpec::At({0.5f, 0.5f}, {0, 0}, {120, 55}));
    platform::ui::AddImage(list, "PriceListPanel", platform::Color{0.1f, 0.1f, 0.12f, 0.8f});
    auto& priceList = list.AddComponent<UI::InGame::UIStallSellGemsPriceList>();
    priceList.SetTemplateParts(&rect, RowHeight);
    return priceList;
}

}  // namespace

void RegisterStallTemplates(platform::Templates& templates) {
    templates.Register("StallSellGems", [](platform::SceneObject& root) {
        const Booth booth = addBooth(root, platform::shapes::StallKind::SellGems, StallType::SellGems);
        // Placed under the booth root, so the list disappears with the booth when the stall is
        // closed.
        auto& list = addPriceList(*booth.root);
        root.AddComponent<StallSellGems>().SetTemplateParts(booth.coinStart, booth.coinEnd, &list);
    });
    templates.Register("StallSellArtifacts", [](platform::SceneObject& root) {
        const Booth booth = addBooth(root, platform::shapes::StallKind::SellArtifacts, StallType::SellArtifacts);
        root.AddComponent<StallSellArtifact>().SetTemplateParts(booth.coinStart, booth.coinEnd);
    });
    templates.Register("StallUpgradeInventory", [](platform::SceneObject& root) {
        // The returned booth parts are not needed, as this stall throws no coins.
        addBooth(root, platform::shapes::StallKind::UpgradeInventory, StallType::UpgradeInventory);
        root.AddComponent<StallShowWindowController>().SetWindowId(UI::WindowId::InventoryUpgrade);
    });
    // Registered under the price list's own RowTemplate constant, which keeps the name the same on
    // both sides.
    templates.Register(UI::InGame::UIStallSellGemsPriceList::RowTemplate, [](platform::SceneObject& root) {
        platform::ui::Place(root, platform::ui::RectSpec::At({0.5f, 1.0f}, {0, 0}, {120, 30}));
        platform::SceneObject& icon = root.CreateChild("GemIcon");
        platform::ui::Place(icon, platform::ui::RectSpec::At({0.0f, 0.5f}, {15, 0}, {26, 26}));
        auto& image = platform::ui::AddImage(icon, "");
        platform::SceneObject& cost = root.CreateChild("CostText");
        platform::ui::Place(cost, platform::ui::RectSpec::At({1.0f, 0.5f}, {-40, 0}, {80, 30}));
        auto& text = platform::ui::AddText(cost, "", 22);
        // Gives the row component direct handles to its icon and text, so the list can reach them
        // without searching children by name.
        root.AddComponent<UI::InGame::UIGemPriceListItem>().SetTemplateParts(&image, &text);
    });
}

}  // namespace Ostrivale::Game
