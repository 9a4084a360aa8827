#include "game/ui/window_templates.h"

#include "game/ui/missions_window_templates.h"
#include "game/ui/ui_window_next_island_question.h"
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

platform::SceneObject& Panel(platform::SceneObject& root, const std::string& title, float width, float height) {
    ui::Place(root, ui::RectSpec::Fill());
    platform::SceneObject& panel = ui::CreateElement(root, "Panel", ui::RectSpec::At({0.5f, 0.5f}, {0, 0}, {width, height}));
    ui::AddImage(panel, "window_panel", platform::Color{0.15f, 0.2f, 0.3f, 0.97f});
    platform::SceneObject& titleObject =
        ui::CreateElement(panel, "Title", ui::RectSpec::At({0.5f, 1.0f}, {0, -40}, {width - 40, 60}));
    ui::AddText(titleObject, title, 40).SetRaycastTarget(false);
    return panel;
}

platform::SceneObject& Button(platform::SceneObject& parent, const std::string& name, const std::string& spriteId,
                              const std::string& label, float x, float y, float width, float height) {
    platform::SceneObject& button = ui::CreateElement(parent, name, ui::RectSpec::At({0.5f, 0.5f}, {x, y}, {width, height}));
    ui::AddImage(button, spriteId, platform::Color{0.3f, 0.6f, 0.35f, 1.0f});
    platform::SceneObject& text = ui::CreateElement(button, "Label", ui::RectSpec::Fill());
    ui::AddText(text, label, 30).SetRaycastTarget(false);
    button.AddComponent<Wexmoorly::UI::OVCustomButton>();
    return button;
}

}  // namespace WindowParts

namespace {

using Builder = std::function<void(platform::SceneObject&)>;

void buildNextIslandQuestion(platform::SceneObject& root) {
    platform::SceneObject& panel = WindowParts::Panel(root, "NEXT ISLAND", 700, 420);
    platform::SceneObject& question = ui::CreateElement(panel, "Question", ui::RectSpec::At({0.5f, 0.5f}, {0, 40}, {620, 120}));
    ui::AddText(question, "Sail on to the next island?", 32).SetRaycastTarget(false);
    auto& window = root.AddComponent<UiWindowNextIslandQuestion>();
    window._yesButton = WindowParts::Button(panel, "YesButton", "button_yes", "YES", -150, -120, 220, 90)
                            .GetComponent<Wexmoorly::UI::OVCustomButton>();
    window._noButton = WindowParts::Button(panel, "NoButton", "button_no", "NO", 150, -120, 220, 90)
                           .GetComponent<Wexmoorly::UI::OVCustomButton>();
}

struct WindowTemplate {
    WindowId id;
    const char* name;
    Builder build;
};

// Every window the game asks for by id.
std::vector<WindowTemplate> windowTemplates() {
    return {
        {WindowId::FinishPointMessage, "UiWindowNextIslandQuestion", buildNextIslandQuestion},
        {WindowId::MissionList, "UIWindowMissions", BuildMissionsWindow},
    };
}

void buildWindowManager(platform::SceneObject& root) {
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::Canvas>().SetSortingOrder(50);   // over the HUD, under advertisements
    auto& manager = root.AddComponent<WindowManager>();

    platform::SceneObject& blackout = ui::CreateElement(root, "Blackout", ui::RectSpec::Fill());
    ui::AddImage(blackout, "blackout", platform::Color{0.0f, 0.0f, 0.0f, 0.6f});
    auto& group = blackout.AddComponent<ui::CanvasGroup>();
    root.AddComponent<WindowBlackoutController>()._blackout = &group;

    platform::SceneObject& windows = ui::CreateElement(root, "Windows", ui::RectSpec::Fill());
    for (const WindowTemplate& t : windowTemplates()) {
        platform::SceneObject& templateObject = windows.CreateChild(t.name);
        t.build(templateObject);
        WindowBase* window = templateObject.GetComponent<WindowBase>();
        window->SetTemplateName(t.name);
        manager._windowTemplatesToRegister.Set(t.id, window);
    }
}

}  // namespace

void RegisterWindowTemplates(platform::Templates& templates) {
    for (const WindowTemplate& t : windowTemplates()) templates.Register(t.name, t.build);
    templates.Register("WindowManager", buildWindowManager);
    templates.Register("UIWindowMissionItem", BuildMissionItem);
}

}  // namespace Ostrivale::Game::UI
