/*
 * Builds the window manager's object tree and the upgrade and island question windows out of UI
 * elements. One list, windowTemplates, ties a window id to a name and a builder and is read twice:
 * RegisterWindowTemplates registers each builder under its name, and buildWindowManager runs each
 * one to fill the manager's table of windows by id. The builders only create objects and store
 * references to them in the window components; clicks are connected when a window is about to be
 * shown.
 */
#include "game/ui/window_templates.h"

#include "game/ui/missions_window_templates.h"
#include "game/ui/ui_window_next_island_question.h"
#include "game/ui/ui_window_single_tool_upgrades.h"
#include "game/ui/ui_window_upgrade_inventory.h"
#include "game/ui/window_blackout_controller.h"
#include "game/ui/window_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_builder.h"
#include "wexmoorly/ui/ov_custom_button.h"

#include <functional>
#include <vector>

namespace Ostrivale::Game::UI {

namespace ui = platform::ui;

namespace WindowParts {

// Also stretches the root over its whole parent, so the panel is centred in that area. The title
// is 40 narrower than the panel.
platform::SceneObject& Panel(platform::SceneObject& root, const std::string& title, float width, float height) {
    ui::Place(root, ui::RectSpec::Fill());
    platform::SceneObject& panel = ui::CreateElement(root, "Panel", ui::RectSpec::At({0.5f, 0.5f}, {0, 0}, {width, height}));
    ui::AddImage(panel, "window_panel", platform::Color{0.15f, 0.2f, 0.3f, 0.97f});
    platform::SceneObject& titleObject =
        ui::CreateElement(panel, "Title", ui::RectSpec::At({0.5f, 1.0f}, {0, -40}, {width - 40, 60}));
    ui::AddText(titleObject, title, 40, ui::TextAnchor::MiddleCenter, ui::Raycast::Ignore);
    return panel;
}

// x and y are offsets from the parent's centre. The label ignores raycasts, leaving the click to
// the button's own image, and its name matters: buildUpgradeRow looks it up as Label.
platform::SceneObject& Button(platform::SceneObject& parent, const std::string& name, const std::string& spriteId,
                              const std::string& label, float x, float y, float width, float height) {
    platform::SceneObject& button = ui::CreateElement(parent, name, ui::RectSpec::At({0.5f, 0.5f}, {x, y}, {width, height}));
    ui::AddImage(button, spriteId, platform::Color{0.3f, 0.6f, 0.35f, 1.0f});
    platform::SceneObject& text = ui::CreateElement(button, "Label", ui::RectSpec::Fill());
    ui::AddText(text, label, 30, ui::TextAnchor::MiddleCenter, ui::Raycast::Ignore);
    button.AddComponent<Wexmoorly::UI::OVCustomButton>();
    return button;
}

}  // namespace WindowParts

namespace {

using Builder = std::function<void(platform::SceneObject&)>;

void buildNextIslandQuestion(platform::SceneObject& root) {
    platform::SceneObject& panel = WindowParts::Panel(root, "NEXT ISLAND", 700, 420);
    platform::SceneObject& question = ui::CreateElement(panel, "Question", ui::RectSpec::At({0.5f, 0.5f}, {0, 40}, {620, 120}));
    ui::AddText(question, "Sail on to the next island?", 32, ui::TextAnchor::MiddleCenter, ui::Raycast::Ignore);
    auto& window = root.AddComponent<UiWindowNextIslandQuestion>();
    // doBeforeShowing subscribes to whatever these two fields hold, so they have to be set here.
    window._yesButton = WindowParts::Button(panel, "YesButton", "button_yes", "YES", -150, -120, 220, 90)
                            .GetComponent<Wexmoorly::UI::OVCustomButton>();
    window._noButton = WindowParts::Button(panel, "NoButton", "button_no", "NO", 150, -120, 220, 90)
                           .GetComponent<Wexmoorly::UI::OVCustomButton>();
}

// A tool's row: icon, level, what the next level gives, and the buy button whose states
// are the buy button with the price, the unaffordable look with the price, and MAX.
UiWindowUpgradeInventoryItem& buildUpgradeRow(platform::SceneObject& panel, const char* name, const char* icon, float y) {
    platform::SceneObject& rowObject = ui::CreateElement(panel, name, ui::RectSpec::At({0.5f, 0.5f}, {0, y}, {760, 110}));
    ui::AddImage(rowObject, "window_row", platform::Color{0.22f, 0.28f, 0.4f, 1.0f}, ui::Raycast::Ignore);
    auto& row = rowObject.AddComponent<UiWindowUpgradeInventoryItem>();
    ui::AddImage(ui::CreateElement(rowObject, "Icon", ui::RectSpec::At({0.0f, 0.5f}, {60, 0}, {80, 80})), icon, {},
                 ui::Raycast::Ignore);
    row.LevelTxt = &ui::AddText(ui::CreateElement(rowObject, "Level", ui::RectSpec::At({0.0f, 0.5f}, {150, 22}, {300, 44})), "", 28,
                                ui::TextAnchor::MiddleLeft, ui::Raycast::Ignore);
    row.ValueTxt = &ui::AddText(ui::CreateElement(rowObject, "Value", ui::RectSpec::At({0.0f, 0.5f}, {150, -22}, {380, 44})), "", 24,
                                ui::TextAnchor::MiddleLeft, ui::Raycast::Ignore);

    platform::SceneObject& buttonObject = ui::CreateElement(rowObject, "UpgradeButton", ui::RectSpec::At({1.0f, 0.5f}, {-20, 0}, {190, 84}));
    auto& switcher = buttonObject.AddComponent<UIButtonStateSwitcher>();
    // The label starts empty and gets the price from SetPrice.
    platform::SceneObject& active = WindowParts::Button(buttonObject, "Active", "button_buy", "", 0, 0, 190, 84);
    // Has an image but no button component, so it offers nothing to subscribe to.
    platform::SceneObject& inactive = ui::CreateElement(buttonObject, "Inactive", ui::RectSpec::Fill());
    ui::AddImage(inactive, "button_buy_off", platform::Color{0.45f, 0.45f, 0.45f, 1.0f});
    platform::SceneObject& inactiveLabel = ui::CreateElement(inactive, "Label", ui::RectSpec::Fill());
    ui::AddText(inactiveLabel, "", 30, ui::TextAnchor::MiddleCenter, ui::Raycast::Ignore);
    // Its text is fixed, so this label stays out of the price list below.
    platform::SceneObject& max = ui::CreateElement(buttonObject, "Max", ui::RectSpec::Fill());
    ui::AddImage(max, "button_max", platform::Color{0.8f, 0.65f, 0.2f, 1.0f});
    ui::AddText(ui::CreateElement(max, "Label", ui::RectSpec::Fill()), "MAX", 30, ui::TextAnchor::MiddleCenter,
                ui::Raycast::Ignore);
    switcher.SetStateObject(UIButtonStateSwitcher::State::Active, &active);
    switcher.SetStateObject(UIButtonStateSwitcher::State::Inactive, &inactive);
    switcher.SetStateObject(UIButtonStateSwitcher::State::Max, &max);
    // Only Active has a button; it is the one initialize asks for when it wires the purchase.
    switcher.SetButton(UIButtonStateSwitcher::State::Active, active.GetComponent<Wexmoorly::UI::OVCustomButton>());
    row.UpgradeButton = &switcher;
    // Both price labels are listed so that they change together. The lookup depends on Button
    // naming its text child Label; under another name it would not be found.
    row.UpdatePriceTxtList = {active.FindChild("Label")->GetComponent<ui::Text>(), inactiveLabel.GetComponent<ui::Text>()};
    return row;
}

// Sits 40 in from the right and top edges, measured from the centre: a panel of 820 by 520 gives x
// = 410 - 40 = 370 and y = 260 - 40 = 220. Pass the same size as to Panel.
Wexmoorly::UI::OVCustomButton* closeButton(platform::SceneObject& panel, float width, float height) {
    return WindowParts::Button(panel, "CloseButton", "button_close", "X", width / 2 - 40, height / 2 - 40, 64, 64)
        .GetComponent<Wexmoorly::UI::OVCustomButton>();
}

void buildUpgradeInventory(platform::SceneObject& root) {
    platform::SceneObject& panel = WindowParts::Panel(root, "UPGRADES", 820, 520);
    auto& window = root.AddComponent<UiWindowUpgradeInventory>();
    // Rows lie 120 apart (110, -10, -130) and are 110 high, which leaves a gap of 10.
    window._shovelItem = &buildUpgradeRow(panel, "ShovelItem", "IconBoosterSuperShovel", 110);
    window._detectorItem = &buildUpgradeRow(panel, "DetectorItem", "IconBoosterSuperDetector", -10);
    window._backpackItem = &buildUpgradeRow(panel, "BackpackItem", "IconBoosterBackpack", -130);
    window._closeBtn = closeButton(panel, 820, 520);
}

// The shells: a panel, a close button and an upgrade button, none of them wired.
template <typename TWindow>
void buildSingleToolShell(platform::SceneObject& root, const char* title) {
    platform::SceneObject& panel = WindowParts::Panel(root, title, 600, 420);
    // TWindow needs the fields _closeBtn and _upgradeButton; a type without them does not compile.
    auto& window = root.AddComponent<TWindow>();
    window._closeBtn = closeButton(panel, 600, 420);
    platform::SceneObject& upgrade = ui::CreateElement(panel, "UpgradeButton", ui::RectSpec::At({0.5f, 0.0f}, {0, 80}, {220, 90}));
    window._upgradeButton = &upgrade.AddComponent<UIButtonStateSwitcher>();
}

// Binds the id used in requests to the name used for the template, so both lookups lead to the
// same builder.
struct WindowTemplate {
    WindowId id;
    const char* name;
    Builder build;
};

// Every window the game asks for by id.
std::vector<WindowTemplate> windowTemplates() {
    // A window added here gets both its registered template and its entry in the manager; its
    // builder has to add a component derived from WindowBase to the root.
    return {
        {WindowId::InventoryUpgrade, "UiWindowUpgradeInventory", buildUpgradeInventory},
        {WindowId::FinishPointMessage, "UiWindowNextIslandQuestion", buildNextIslandQuestion},
        {WindowId::MissionList, "UIWindowMissions", BuildMissionsWindow},
    };
}

// Assembles the manager's root: canvas, manager, blackout, then one prototype of each listed
// window under Windows.
void buildWindowManager(platform::SceneObject& root) {
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::Canvas>().SetSortingOrder(50);   // over the HUD, under advertisements
    auto& manager = root.AddComponent<WindowManager>();

    // Created before Windows, so it is the earlier sibling of the two.
    platform::SceneObject& blackout = ui::CreateElement(root, "Blackout", ui::RectSpec::Fill());
    ui::AddImage(blackout, "blackout", platform::Color{0.0f, 0.0f, 0.0f, 0.6f});
    auto& group = blackout.AddComponent<ui::CanvasGroup>();
    root.AddComponent<WindowBlackoutController>()._blackout = &group;

    platform::SceneObject& windows = ui::CreateElement(root, "Windows", ui::RectSpec::Fill());
    for (const WindowTemplate& t : windowTemplates()) {
        platform::SceneObject& templateObject = windows.CreateChild(t.name);
        t.build(templateObject);
        // Found through the base class, whatever the concrete window type. The result is used at
        // once, so the builder must have added its window by now.
        WindowBase* window = templateObject.GetComponent<WindowBase>();
        // The same name that RegisterWindowTemplates uses, which ties the manager's entry to its
        // registered template.
        window->SetTemplateName(t.name);
        manager._windowTemplatesToRegister.Set(t.id, window);
    }
}

}  // namespace

void RegisterWindowTemplates(platform::Templates& templates) {
    for (const WindowTemplate& t : windowTemplates()) templates.Register(t.name, t.build);
    // The single-tool windows are registered by name only: they are not in windowTemplates, so
    // buildWindowManager gives them no id in the manager's table.
    templates.Register("UIWindowShovelUpgrade", [](platform::SceneObject& r) { buildSingleToolShell<UIWindowShovelUpgrade>(r, "SHOVEL"); });
    templates.Register("UIWindowDetectorUpgrade",
                       [](platform::SceneObject& r) { buildSingleToolShell<UIWindowDetectorUpgrade>(r, "DETECTOR"); });
    templates.Register("UIWindowBackpackUpgrade",
                       [](platform::SceneObject& r) { buildSingleToolShell<UIWindowBackpackUpgrade>(r, "BACKPACK"); });
    templates.Register("WindowManager", buildWindowManager);
    // Not a window: UIWindowMissions instantiates its rows once per mission, by template name.
    templates.Register("UIWindowMissionItem", BuildMissionItem);
}

}  // namespace Ostrivale::Game::UI
