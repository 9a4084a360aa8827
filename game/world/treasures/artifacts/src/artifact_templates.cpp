/*
 * Builds the scene objects that artifacts are made from. RegisterArtifactTemplates pairs a model
 * kind with its treasure data by template name and registers a builder for it. The builder adds
 * the components to a root, then the model, the name label, the digging parts and the pick-up
 * button, and finally hands the components pointers to the parts they drive. The mesh and material
 * are made once at registration and shared by the roots that builder fills.
 */
#include "game/treasures/artifact_templates.h"

#include "game/settings/asset_names.h"
#include "game/treasures/artifact.h"
#include "game/treasures/artifact_digging_controller.h"
#include "game/treasures/artifact_pick_up_controller.h"
#include "game/ui/ui_artifact_pick_up_button.h"
#include "wexmoorly/ui/ov_custom_button.h"
#include "game/treasures/treasure_template_parts.h"
#include "game/world/layers.h"
#include "platform/mesh/mesh_filter.h"
#include "platform/mesh/mesh_renderer.h"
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

// Ties a template name to a model. The name is also the registration key and the material's name,
// and has to match the TemplateName of the treasure data.
struct ArtifactLook {
    const char* Name;
    platform::shapes::ArtifactKind Kind;
};

void registerArtifact(platform::Templates& templates, const ArtifactLook& look, const Data::TreasureTemplateInfo& info) {
    auto mesh = std::make_shared<platform::Mesh>(platform::shapes::ArtifactMesh(look.Kind));
    auto material = std::make_shared<platform::Material>(std::string(look.Name), std::string(platform::shapes::ShaderNames::Toon));
    material->SetColor("_Color", platform::Color{1.0f, 1.0f, 1.0f, 1.0f});
    // Zero is the whole look; the chests' dissolve runs the same property up to 1.
    material->SetFloat("_DissolveValue", 0.0f);
    const std::string displayName(info.DisplayName);
    const int level = info.Level;
    const TreasureSize size = info.Size;
    // A big artifact spans three cells each way, and its rays and zone cover them.
    const float halfWidth = size == TreasureSize::NineCells ? 1.3f : 0.3f;
    // Everything is captured by value, because the builder can run after this function has
    // returned; the copied shared pointers keep the mesh and material alive.
    templates.Register(look.Name, [=](platform::SceneObject& root) {
        root.SetLayer(Layers::Treasure);
        auto& artifact = root.AddComponent<Artifact>(displayName, level, size);
        auto& digging = root.AddComponent<ArtifactDiggingController>();
        auto& pickUp = root.AddComponent<ArtifactPickUpController>();
        root.AddComponent<ArtifactPosCorrector>();

        // One model, shown lying in or on the ground, or carried and dissolving.
        platform::SceneObject& model = root.CreateChild("Model");
        model.AddComponent<platform::MeshFilter>(mesh);
        auto& renderer = model.AddComponent<platform::MeshRenderer>(material);
        platform::SceneObject& common = root.CreateChild("CommonRoot");
        platform::SceneObject& inHands = root.CreateChild("InHandsRoot");

        namespace ui = platform::ui;
        platform::SceneObject& label = inHands.CreateChild("Label");
        label.AddComponent<ui::RectTransform>();
        label.AddComponent<ui::Canvas>().SetRenderMode(ui::RenderMode::WorldSpace);
        label.AddComponent<Wexmoorly::Utils::LookAtCamera>();   // the hero turns under it; the name does not
        label.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
        // Canvas units are hundredths of a world unit at this scale, so the 240 by 80 label is 2.4
        // by 0.8.
        label.GetTransform().SetLocalScale(platform::Vector3(0.01f));
        ui::Place(label, ui::RectSpec::At({0.5f, 0.5f}, {0, 0}, {240, 80}));
        platform::SceneObject& nameObject = ui::CreateElement(label, "Name", ui::RectSpec::At({0.5f, 1.0f}, {0, -20}, {240, 40}));
        auto& nameText = ui::AddText(nameObject, displayName, 28);
        platform::SceneObject& levelObject = ui::CreateElement(label, "Level", ui::RectSpec::At({0.5f, 0.0f}, {0, 20}, {240, 40}));
        auto& levelText = ui::AddText(levelObject, "", 24);

        // The first value is the 0.2 - GroundDeep at which ArtifactManager places artifacts, here
        // with a depth of 1 written out, so the two have to change together.
        const TreasureTemplateParts::Depths depths{0.2f - 1.0f, 0.45f};
        // The zone reaches 0.2 past the sensors' half width: 0.5 for a small artifact and 1.5 for
        // one of nine cells.
        platform::SceneObject& zone = TreasureTemplateParts::AddTreasureZone(root, halfWidth + 0.2f);
        auto& sensors = TreasureTemplateParts::AddDiggingSensors(root, halfWidth, depths);
        auto& bar = TreasureTemplateParts::AddProgressBar(root, 1.6f, depths);

        // The pick-up button floats over the artifact once it lies dug out.
        platform::SceneObject& buttonObject = root.CreateChild("PickUpButton");
        buttonObject.AddComponent<ui::RectTransform>();
        auto& buttonCanvas = buttonObject.AddComponent<ui::Canvas>();
        buttonCanvas.SetRenderMode(ui::RenderMode::WorldSpace);
        buttonObject.AddComponent<Wexmoorly::Utils::LookAtCamera>();
        // Taking away the negative root height cancels the burial: 1.2 + 0.8 = 2.0 above the root,
        // which is 1.2 in world height while the root lies at -0.8.
        buttonObject.GetTransform().SetLocalPosition({0.0f, 1.2f - depths.RootHeight, 0.0f});
        buttonObject.GetTransform().SetLocalScale(platform::Vector3(0.01f));
        ui::Place(buttonObject, ui::RectSpec::At({0.5f, 0.5f}, {0, 0}, {120, 120}));
        ui::AddImage(buttonObject, "ButtonPickUp", platform::Color{0.2f, 0.75f, 0.3f, 1.0f});
        platform::SceneObject& hand = ui::CreateElement(buttonObject, "Label", ui::RectSpec::Fill());
        // The text ignores raycasts so that presses reach the button's image behind it.
        ui::AddText(hand, "TAKE", 32, ui::TextAnchor::MiddleCenter, ui::Raycast::Ignore);
        auto& button = buttonObject.AddComponent<Wexmoorly::UI::OVCustomButton>();
        auto& pickUpButton = buttonObject.AddComponent<UI::UIArtifactPickUpButton>();
        pickUpButton.SetTemplateParts(&buttonCanvas, &button);
        pickUp.SetTemplateParts(&pickUpButton);

        // Handed over last, as the parts are created after the components that use them.
        artifact.SetTemplateParts({&renderer, &common, &inHands, &nameText, &levelText});
        digging.SetTemplateParts({&bar, &sensors, &zone});
    });
}

}  // namespace

void RegisterArtifactTemplates(platform::Templates& templates) {
    const ArtifactLook looks[] = {
        {"ArtifactVase", platform::shapes::ArtifactKind::Vase},     {"ArtifactCompass", platform::shapes::ArtifactKind::Compass},
        {"ArtifactHelmet", platform::shapes::ArtifactKind::Helmet}, {"ArtifactIdol", platform::shapes::ArtifactKind::Idol},
        {"ArtifactCrown", platform::shapes::ArtifactKind::Crown},   {"ArtifactAnchor", platform::shapes::ArtifactKind::Anchor},
    };
    // A look without matching data registers nothing. The string_view makes the comparison go by
    // characters, not by pointers.
    for (const ArtifactLook& look : looks)
        for (const Data::TreasureTemplateInfo& info : AssetNames::TreasureTemplates)
            if (info.TemplateName == std::string_view(look.Name)) registerArtifact(templates, look, info);
}

}  // namespace Ostrivale::Game
