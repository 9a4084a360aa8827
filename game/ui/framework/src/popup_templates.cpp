/*
 * Registers the simple pop-up and the manager that pools it. The manager's table refers to the
 * pop-up by name, so both strings must stay the same, and both templates must be registered before
 * a manager wakes and fills its pools.
 */
#include "game/ui/popup_templates.h"

#include "game/ui/popup_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_builder.h"

namespace Ostrivale::Game::UI::PopupManager {

namespace ui = platform::ui;

void RegisterPopupTemplates(platform::Templates& templates) {
    templates.Register("SimplePopup", [](platform::SceneObject& root) {
        // Anchored at 70 % of the parent's height: 700 on a parent 1000 units high.
        ui::Place(root, ui::RectSpec::At({0.5f, 0.7f}, {0, 0}, {640, 110}));
        ui::AddImage(root, "popup_background", platform::Color{0.1f, 0.1f, 0.15f, 0.85f}, ui::Raycast::Ignore);
        platform::SceneObject& label = ui::CreateElement(root, "Text", ui::RectSpec::Fill(10.0f));
        ui::Text& text = ui::AddText(label, "", 40, ui::TextAnchor::MiddleCenter, ui::Raycast::Ignore);
        auto& popup = root.AddComponent<SimplePopup>();
        popup._text = &text;
        popup._canvasGroup = &root.AddComponent<ui::CanvasGroup>();
        // The pop-up takes no input, so presses reach whatever lies beneath it.
        popup._canvasGroup->SetBlocksRaycasts(false);
    });
    templates.Register("PopupManager", [](platform::SceneObject& root) {
        root.AddComponent<ui::RectTransform>();
        root.AddComponent<ui::Canvas>().SetSortingOrder(60);   // over the windows
        // A new pop-up type needs its own row here as well as a template.
        root.AddComponent<PopupManager>()._popupTemplates.Set(PopupType::Simple, "SimplePopup");
    });
}

}  // namespace Ostrivale::Game::UI::PopupManager
