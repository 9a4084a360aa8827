#pragma once
// The HUD's mission corner: the missions button with its badge and the progress line.
namespace platform {
class SceneObject;
}

namespace Ostrivale::Game::UI {

// Under `hud`, in its top-right corner below the tool levels.
void BuildHudMissions(platform::SceneObject& hud);

}  // namespace Ostrivale::Game::UI
