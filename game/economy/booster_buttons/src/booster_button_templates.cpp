/*
 * Builds the scene objects that the spawner's pools are filled with. Registration stores one
 * builder per booster kind under a name, and the builder puts the button, its pop-up, its digging
 * sensors and its progress bar on a root object and links them together. Nothing is started here:
 * the parts come to life when BoosterButton::Initialize and Spawn run on a built copy.
 */
#include "game/boosters/booster_button_templates.h"

#include "game/boosters/booster_button.h"
#include "game/boosters/booster_button_spawner.h"
#include "game/treasures/treasure_template_parts.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/ui/ui_builder.h"
#include "wexmoorly/utils/behaviours/placement.h"
#include "wexmoorly/ui/ov_custom_button.h"

#include <string>

namespace Ostrivale::Game::Boosters {

namespace ui = platform::ui;

namespace {

constexpr float DugOutDepth = 0.45f;           // the ground must be dug this deep on average
constexpr float SensorHalfWidth = 0.3f;        // the rays cover the middle of its cell
constexpr float BarHeightAboveGround = 0.4f;

// A world-space canvas a little above the button.
platform::SceneObject& worldCanvas(platform::SceneObject& parent, const char* name, float height, platform::Vector2 size) {
    platform::SceneObject& canvas = parent.CreateChild(name);
    ui::Place(canvas, ui::RectSpec::At({0.5f, 0.5f}, {0, 0}, size));
    canvas.AddComponent<ui::Canvas>().SetRenderMode(ui::RenderMode::WorldSpace);
    canvas.AddComponent<Wexmoorly::Utils::LookAtCamera>();   // read straight on, however the button turns
    canvas.GetTransform().SetLocalPosition(platform::Vector3{0.0f, height, 0.0f});
    // At this scale one canvas unit is a hundredth of a unit in the parent's space, so the 160 by
    // 160 pop-up measures 1.6 by 1.6.
    canvas.GetTransform().SetLocalScale(platform::Vector3{0.01f});
    return canvas;
}

}  // namespace

void BuildBoosterButton(platform::SceneObject& root, BoosterTag tag, const std::string& icon) {
    auto& button = root.AddComponent<BoosterButton>();
    button._boosterTag = tag;

    platform::SceneObject& popupCanvas = worldCanvas(root, "Popup", 1.6f, {160, 160});
    auto& popup = popupCanvas.AddComponent<UiHudBoosterButtonPopup>();
    auto& switcher = popupCanvas.AddComponent<UI::UIButtonStateSwitcher>();
    platform::SceneObject& free = ui::CreateElement(popupCanvas, "Free", ui::RectSpec::Fill());
    ui::AddImage(free, icon);
    // The label ignores raycasts so that it does not take taps meant for the button on its parent.
    ui::AddText(ui::CreateElement(free, "Label", ui::RectSpec::At({0.5f, 0.0f}, {0, -20}, {160, 40})), "FREE", 28,
                ui::TextAnchor::MiddleCenter, ui::Raycast::Ignore);
    switcher.SetStateObject(UI::UIButtonStateSwitcher::State::Free, &free);
    // The object shown in the Free state is also its button. UiHudBoosterButtonPopup::Initialize
    // looks it up by that state to pass its clicks on.
    switcher.SetButton(UI::UIButtonStateSwitcher::State::Free, &free.AddComponent<Wexmoorly::UI::OVCustomButton>());
    popup._buttonCont = &switcher;
    // These links have to be in place before BoosterButton::Initialize, which skips the pop-up and
    // the bar if they are missing; the button could then never be launched by a tap.
    button._popup = &popup;

    // Dug out like a one-cell treasure: the same rays and marks, the same bar, placed from
    // the depth the spawner buries it at.
    const TreasureTemplateParts::Depths depths{BoosterButtonSpawner::BurialDepth, DugOutDepth};
    // Sensors and bar get the same depths, and BurialDepth is also the height Spawn is given, so
    // changing that constant moves the button and its parts together.
    button._diggingSensorsController = &TreasureTemplateParts::AddDiggingSensors(root, SensorHalfWidth, depths);
    button._diggingProgressBar = &TreasureTemplateParts::AddProgressBar(root, BarHeightAboveGround, depths);
}

void RegisterBoosterButtonTemplates(platform::Templates& templates) {
    const std::pair<BoosterTag, const char*> kinds[] = {
        {BoosterTag::Magnet, "Magnet"},       {BoosterTag::SuperShovel, "SuperShovel"},
        {BoosterTag::EpicShovel, "EpicShovel"}, {BoosterTag::SuperDetector, "SuperDetector"},
        {BoosterTag::MarkAllTreasures, "MarkAllTreasures"}, {BoosterTag::Backpack, "Backpack"},
        {BoosterTag::GemRush, "GemRush"},
    };
    // The names matter beyond this list: the spawner fills each pool by the template name in the
    // booster's config, so that name has to match one registered here. Magnet gives the template
    // BoosterButtonMagnet and the icon IconBoosterMagnet.
    for (const auto& [tag, name] : kinds) {
        const std::string icon = std::string("IconBooster") + name;
        // Tag and icon are captured by value because the builder can run after this function has
        // returned and its locals are gone.
        templates.Register(std::string("BoosterButton") + name,
                           [tag, icon](platform::SceneObject& root) { BuildBoosterButton(root, tag, icon); });
    }
}

}  // namespace Ostrivale::Game::Boosters
