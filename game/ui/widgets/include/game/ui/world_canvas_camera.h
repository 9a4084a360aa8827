#pragma once
// A world-space canvas is hit-tested through a camera. The game's camera comes with the
// hero, after the buttons over the island are made, and may change: the buttons hand
// their canvas the current one whenever it differs.
#include "game/services/camera_controller.h"

namespace platform::ui {
class Canvas;
}

namespace Ostrivale::Game::UI {

// Null canvas or getter: nothing happens.
void FollowCurrentCamera(platform::ui::Canvas* canvas, const Other::ICurrentCameraGetter* cameraGetter);

}  // namespace Ostrivale::Game::UI
