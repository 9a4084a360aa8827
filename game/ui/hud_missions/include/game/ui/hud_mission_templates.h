#pragma once
// The HUD's mission corner: the missions button with its badge and the progress line,
// on a canvas of its own until the HUD holds it.
namespace platform {
class SceneObject;
class Templates;
}

namespace Ostrivale::Game::UI {

void BuildHudMissions(platform::SceneObject& hud);

// "HudMissions": a canvas of its own holding the mission corner, for the game scene.
void RegisterHudMissionTemplates(platform::Templates& templates);

}  // namespace Ostrivale::Game::UI
