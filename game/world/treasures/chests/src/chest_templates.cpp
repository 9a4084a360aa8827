/*
 * Builds the wood, iron and gold chest templates and registers them by name.
 * RegisterChestTemplates matches its table of looks against the settings rows and hands each match
 * to registerChest, which prepares meshes and materials and registers a builder callback. Run on a
 * root object, the callback adds the chest components, the hinged lid, the digging parts and the
 * OK label, then gives pointers to them to the opener and the controller.
 */
#include "game/treasures/chest_templates.h"

#include "game/settings/asset_names.h"
#include "game/treasures/chest.h"
#include "game/treasures/chest_digging_controller.h"
#include "game/treasures/chest_opener.h"
#include "game/treasures/treasure_template_parts.h"
#include "game/world/layers.h"
#include "platform/mesh/mesh_filter.h"
#include "platform/mesh/mesh_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/shapes/mesh_builder.h"
#include "platform/shapes/stand_in_models.h"
#include "platform/shapes/stock_materials.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_builder.h"
#include "wexmoorly/utils/behaviours/placement.h"

#include <memory>

namespace Ostrivale::Game {
namespace {

struct ChestLook {
    const char* Name;
    platform::shapes::ChestKind Kind;
    platform::Color LidColor;
};

// A dissolving toon material: "_DissolveValue" 0 is whole.
platform::MaterialPtr dissolvingMaterial(const std::string& name, platform::Color color) {
    auto material = std::make_shared<platform::Material>(name, std::string(platform::shapes::ShaderNames::Toon));
    material->SetColor("_Color", color);
    material->SetFloat("_DissolveValue", 0.0f);
    return material;
}

std::shared_ptr<platform::Mesh> lidMesh() {
    platform::shapes::MeshBuilder builder;
    // Hinged at the back edge: the lid's origin is the hinge.
    builder.AddBox({0.0f, 0.06f, 0.3f}, {0.84f, 0.12f, 0.64f});
    return std::make_shared<platform::Mesh>(builder.Build("ChestLid"));
}

void registerChest(platform::Templates& templates, const ChestLook& look, const Data::TreasureTemplateInfo& info,
                   const std::shared_ptr<platform::Mesh>& lid) {
    auto body = std::make_shared<platform::Mesh>(platform::shapes::ChestMesh(look.Kind));
    auto bodyMaterial = dissolvingMaterial(std::string(look.Name) + "Body", platform::Color{1.0f, 1.0f, 1.0f, 1.0f});
    auto lidMaterial = dissolvingMaterial(std::string(look.Name) + "Lid", look.LidColor);
    const std::string displayName(info.DisplayName);
    const int level = info.Level;
    const TreasureSize size = info.Size;
    // Captures by value: the shared pointers keep the meshes and materials alive for as long as
    // the callback exists, and nothing in it depends on the locals of RegisterChestTemplates,
    // which are gone once that returns.
    templates.Register(look.Name, [=](platform::SceneObject& root) {
        root.SetLayer(Layers::Treasure);
        root.AddComponent<Chest>(displayName, level, size);
        auto& controller = root.AddComponent<ChestDiggingController>();
        auto& opener = root.AddComponent<ChestOpener>();

        platform::SceneObject& model = root.CreateChild("Model");
        model.AddComponent<platform::MeshFilter>(body);
        auto& bodyRenderer = model.AddComponent<platform::MeshRenderer>(bodyMaterial);
        platform::SceneObject& top = model.CreateChild("Lid");
        // The -0.3 cancels the 0.3 by which lidMesh shifts its box, so the closed lid sits centred
        // on the body while still turning about its back edge.
        top.GetTransform().SetLocalPosition({0.0f, 0.58f, -0.3f});
        top.AddComponent<platform::MeshFilter>(lid);
        auto& lidRenderer = top.AddComponent<platform::MeshRenderer>(lidMaterial);
        // Relative to the zero rotation that Close restores: 90 degrees would be upright, so the
        // open lid leans 20 degrees past it.
        opener.SetTemplateParts(&top.GetTransform(), {-110.0f, 0.0f, 0.0f});

        // One Depths value feeds the sensors, the bar and the label height, so the three agree.
        const TreasureTemplateParts::Depths depths{};
        platform::SceneObject& zone = TreasureTemplateParts::AddTreasureZone(root, 0.5f);
        auto& sensors = TreasureTemplateParts::AddDiggingSensors(root, 0.3f, depths);
        auto& bar = TreasureTemplateParts::AddProgressBar(root, 1.6f, depths);

        namespace ui = platform::ui;
        platform::SceneObject& ok = root.CreateChild("OkMsg");
        ok.AddComponent<ui::RectTransform>();
        ok.AddComponent<ui::Canvas>().SetRenderMode(ui::RenderMode::WorldSpace);
        ok.AddComponent<Wexmoorly::Utils::LookAtCamera>();
        ok.GetTransform().SetLocalPosition({0.0f, 2.0f - depths.RootHeight, 0.0f});
        // Canvas units become hundredths: the 200 by 60 rectangle below measures 2 by 0.6 in the
        // root's space.
        ok.GetTransform().SetLocalScale(platform::Vector3(0.01f));
        ui::Place(ok, ui::RectSpec::At({0.5f, 0.5f}, {0, 0}, {200, 60}));
        ui::AddText(ok, "<color=yellow>OK!", 48);

        // Comes last because it takes the addresses of parts made above.
        controller.SetTemplateParts({{&bar, &sensors, &zone}, &ok, {&bodyRenderer, &lidRenderer}, &opener});
    });
}

}  // namespace

void RegisterChestTemplates(platform::Templates& templates) {
    // One lid mesh serves all three looks; only the material colour differs.
    const auto lid = lidMesh();
    const ChestLook looks[] = {
        {"ChestWood", platform::shapes::ChestKind::Wood, {0.55f, 0.35f, 0.18f, 1.0f}},
        {"ChestIron", platform::shapes::ChestKind::Iron, {0.5f, 0.52f, 0.56f, 1.0f}},
        {"ChestGold", platform::shapes::ChestKind::Gold, {0.95f, 0.78f, 0.2f, 1.0f}},
    };
    for (const ChestLook& look : looks) {
        // Compares text, not pointers. A look without a settings row gets no template.
        for (const Data::TreasureTemplateInfo& info : AssetNames::TreasureTemplates)
            if (info.TemplateName == std::string_view(look.Name)) registerChest(templates, look, info, lid);
    }
}

}  // namespace Ostrivale::Game
