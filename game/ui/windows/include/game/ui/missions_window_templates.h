#pragma once
// The missions window and its row, as built in code from the window parts.
namespace platform {
class SceneObject;
}

namespace Ostrivale::Game::UI {

void BuildMissionsWindow(platform::SceneObject& root);
void BuildMissionItem(platform::SceneObject& root);

}  // namespace Ostrivale::Game::UI
