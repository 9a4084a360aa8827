#pragma once
// The head-up display's own displays, and the templates of its pooled rows and timers.
namespace platform {
class SceneObject;
class Templates;
}

namespace Ostrivale::Game::UI {

// Makes `root` the HUD's canvas with the coin, level, island, booster-timer and backpack
// displays inside a full-screen child kept to the screen's safe area ("SafeArea"), and
// returns that child, where the rest of the HUD's parts go.
platform::SceneObject& BuildHud(platform::SceneObject& root);

// "UIGoodsDisplayItem", "UIBackpackDisplayItem", "UiHudBoosterTimer".
void RegisterHudTemplates(platform::Templates& templates);

}  // namespace Ostrivale::Game::UI
