#include "game/startup/game_templates.h"

#include "game/services/ads_manager.h"
#include "game/startup/loading_screen.h"
#include "game/ui/popup_manager.h"
#include "game/ui/window_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/ui/ui_builder.h"

namespace Ostrivale::Game {

void RegisterProjectTemplates(platform::Templates& templates) {
    templates.Register("LoadingScreen", [](platform::SceneObject& root) {
        namespace ui = platform::ui;
        root.AddComponent<ui::RectTransform>();
        root.AddComponent<ui::Canvas>().SetSortingOrder(100);   // over everything
        platform::SceneObject& background = root.CreateChild("Background");
        ui::Place(background, ui::RectSpec::Fill());
        ui::AddImage(background, "LoadingBackground", platform::Color{0.16f, 0.47f, 0.62f, 1.0f});
        platform::SceneObject& title = root.CreateChild("Title");
        ui::Place(title, ui::RectSpec::At({0.5f, 0.6f}, {0, 0}, {800, 120}));
        ui::AddText(title, "<size=72>OSTRIVALE</size>", 48);
        platform::SceneObject& bar = root.CreateChild("Bar");
        ui::Place(bar, ui::RectSpec::At({0.5f, 0.3f}, {0, 0}, {600, 36}));
        ui::AddImage(bar, "LoadingBarBack", platform::Color{0.05f, 0.12f, 0.18f, 1.0f});
        platform::SceneObject& fill = bar.CreateChild("Filling");
        ui::Place(fill, ui::RectSpec::Fill(4.0f));
        ui::Image& filling = ui::AddImage(fill, "LoadingBarFill", platform::Color{0.98f, 0.78f, 0.25f, 1.0f});
        filling.SetType(ui::ImageType::Filled);
        filling.SetFillMethod(ui::FillMethod::Horizontal);
        filling.SetFillAmount(0.0f);
        root.AddComponent<StartLoad::LoadingScreen>()._filling = &filling;
    });
    templates.Register("WindowManager", [](platform::SceneObject& root) { root.AddComponent<UI::WindowManager>(); });
    templates.Register("TestAdsManager", [](platform::SceneObject& root) { root.AddComponent<TestAdsManager>(); });
    templates.Register("PopupManager", [](platform::SceneObject& root) { root.AddComponent<UI::PopupManager::PopupManager>(); });
}

}  // namespace Ostrivale::Game
