#pragma once
// The HUD's mission corner: the missions button with its badge and the progress line,
// built under the HUD's root.
namespace platform {
class SceneObject;
}

namespace Ostrivale::Game::UI {

void BuildHudMissions(platform::SceneObject& hud);

}  // namespace Ostrivale::Game::UI
