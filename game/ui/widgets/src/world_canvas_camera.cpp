/*
 * Hands a canvas the current camera when the two differ; a null current camera is handed over too,
 * replacing one set earlier.
 */
#include "game/ui/world_canvas_camera.h"

#include "platform/ui/canvas.h"

namespace Ostrivale::Game::UI {

void FollowCurrentCamera(platform::ui::Canvas* canvas, const Other::ICurrentCameraGetter* cameraGetter) {
    if (!canvas || !cameraGetter) return;
    if (platform::Camera* camera = cameraGetter->Current(); camera != canvas->WorldCamera()) canvas->SetWorldCamera(camera);
}

}  // namespace Ostrivale::Game::UI
