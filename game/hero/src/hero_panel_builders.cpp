/*
 * Builds two parts of the HUD in code: the joystick, and the mode panel with its DIG, DETECT and
 * DROP buttons. Each builder creates a full-size element under the HUD, adds the input component
 * to it, creates the child elements and hands them to that component, which it returns. Clicks and
 * the switching of looks are not handled here.
 */
#include "game/hero/hero_control_panels.h"

#include "platform/scene/scene_object.h"
#include "platform/ui/ui_builder.h"

namespace Ostrivale::Game {
namespace {

namespace ui = platform::ui;
using platform::Color;
using platform::Vector2;

constexpr Color ButtonOn{0.98f, 0.78f, 0.25f, 1.0f};
constexpr Color ButtonOff{0.25f, 0.3f, 0.36f, 0.9f};

// Centred `offset` pixels from the screen's bottom-right corner.
ui::RectSpec fromBottomRight(Vector2 offset, Vector2 size) {
    // Anchor (1, 0) is the corner and the x offset is negated, so both offsets count inward: {190,
    // 110} puts the centre 190 left of the right edge and 110 above the bottom.
    return ui::RectSpec{{1.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.5f}, {-offset.x, offset.y}, size};
}

// A mode button: a pressable backdrop, the look of the chosen and of the other modes, a
// caption and (for the tools) the level line under it.
HeroModeInput::HeroModeInputItem modeButton(platform::SceneObject& panel, const char* name, const char* caption,
                                            float x, HeroState state, ui::Text*& levelText) {
    platform::SceneObject& object = ui::CreateElement(panel, name, ui::RectSpec::At({0.5f, 0.5f}, {x, 0.0f}, {150.0f, 110.0f}));
    // Almost invisible, it is there to catch presses for the button on this object; the pictures
    // and texts above it let them through.
    ui::AddImage(object, "Panel", Color{0.0f, 0.0f, 0.0f, 0.01f});
    // This look and RootInactive fill the same area, and both go into the returned item instead of
    // being switched here.
    platform::SceneObject& on = ui::CreateElement(object, "RootActive", ui::RectSpec::Fill());
    ui::AddImage(on, "Panel", ButtonOn).SetRaycastTarget(false);
    platform::SceneObject& off = ui::CreateElement(object, "RootInactive", ui::RectSpec::Fill());
    ui::AddImage(off, "Panel", ButtonOff).SetRaycastTarget(false);
    platform::SceneObject& label = ui::CreateElement(object, "Caption", ui::RectSpec::At({0.5f, 0.65f}, {0, 0}, {140, 40}));
    ui::AddText(label, caption, 26, ui::TextAnchor::MiddleCenter, ui::Raycast::Ignore);
    platform::SceneObject& level = ui::CreateElement(object, "Level", ui::RectSpec::At({0.5f, 0.25f}, {0, 0}, {140, 32}));
    // The text is a starting value; the pointer leaves through levelText because the item has no
    // place for it.
    levelText = &ui::AddText(level, "lvl. 1", 20, ui::TextAnchor::MiddleCenter, ui::Raycast::Ignore);
    auto& button = object.AddComponent<Wexmoorly::UI::OVCustomButton>();
    return HeroModeInput::HeroModeInputItem{&on, &off, &button, state};
}

}  // namespace

UI::JoystickInput& BuildJoystickPanel(platform::SceneObject& hud) {
    platform::SceneObject& canvas = ui::CreateElement(hud, "JoystickInput", ui::RectSpec::Fill());
    auto& input = canvas.AddComponent<UI::JoystickInput>();
    // Not a raycast target: a press anywhere off the buttons grabs the stick.
    platform::SceneObject& stick =
        ui::CreateElement(canvas, "Joystick", ui::RectSpec{{0.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 0.5f}, {220, 240}, {200, 200}});
    ui::AddImage(stick, "Panel", Color{1.0f, 1.0f, 1.0f, 0.15f}).SetRaycastTarget(false);
    auto& joystick = stick.AddComponent<platform::VirtualJoystick>();
    // Half of the 200 by 200 picture, so the stick's travel ends at the middle of its sides.
    joystick.SetRadius(100.0f);
    input.SetJoystick(&joystick);
    return input;
}

HeroModeInput& BuildHeroModePanel(platform::SceneObject& hud) {
    platform::SceneObject& canvas = ui::CreateElement(hud, "HeroModeInput", ui::RectSpec::Fill());
    auto& input = canvas.AddComponent<HeroModeInput>();
    platform::SceneObject& panel =
        ui::CreateElement(canvas, "ModePanel", fromBottomRight({190.0f, 110.0f}, {340.0f, 120.0f}));
    ui::Text* shovelLevel = nullptr;
    ui::Text* detectorLevel = nullptr;
    std::vector<HeroModeInput::HeroModeInputItem> buttons;
    // Buttons 150 wide, centred at -85 and 85, cover -160 to -10 and 10 to 160: a gap of 20
    // between them and 10 to spare at each end of the 340 wide panel.
    buttons.push_back(modeButton(panel, "Digging", "DIG", -85.0f, HeroState::Digging, shovelLevel));
    buttons.push_back(modeButton(panel, "Detector", "DETECT", 85.0f, HeroState::Detector, detectorLevel));
    // Has the same centre as the mode panel but hangs on the canvas, so that hiding the panel
    // doesn't hide it too.
    platform::SceneObject& drop =
        ui::CreateElement(canvas, "Drop", fromBottomRight({190.0f, 110.0f}, {180.0f, 100.0f}));
    ui::AddImage(drop, "Panel", ButtonOn);
    platform::SceneObject& dropLabel = ui::CreateElement(drop, "Caption", ui::RectSpec::Fill());
    ui::AddText(dropLabel, "DROP", 28, ui::TextAnchor::MiddleCenter, ui::Raycast::Ignore);
    auto& dropButton = drop.AddComponent<Wexmoorly::UI::OVCustomButton>();
    // It would cover the mode buttons, so it starts hidden.
    drop.SetActive(false);
    // Comes last because modeButton fills the level pointers, and the move leaves the button list
    // unusable.
    input.SetTemplateParts(std::move(buttons), &panel, &dropButton, shovelLevel, detectorLevel);
    return input;
}

}  // namespace Ostrivale::Game
