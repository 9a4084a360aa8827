#include "game/startup/game_templates.h"

#include "game/services/ads_manager.h"
#include "game/startup/loading_screen.h"
#include "game/ui/popup_manager.h"
#include "game/ui/window_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"

namespace Ostrivale::Game {

void RegisterProjectTemplates(platform::Templates& templates) {
    templates.Register("LoadingScreen", [](platform::SceneObject& root) { root.AddComponent<StartLoad::LoadingScreen>(); });
    templates.Register("WindowManager", [](platform::SceneObject& root) { root.AddComponent<UI::WindowManager>(); });
    templates.Register("TestAdsManager", [](platform::SceneObject& root) { root.AddComponent<TestAdsManager>(); });
    templates.Register("PopupManager", [](platform::SceneObject& root) { root.AddComponent<UI::PopupManager::PopupManager>(); });
}

}  // namespace Ostrivale::Game
