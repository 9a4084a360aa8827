#pragma once
// Where the frame is seen from while the game has no camera (the loading scene, a scene
// under construction): from the south and above, framing every solid object drawn, so a
// screenshot shows what is there instead of an empty sky.
#include "frame_view.h"

#include <optional>
#include <vector>

namespace platform {
class Scene;
}

namespace platform::render {

// Fills the camera part of `view`; nullopt when nothing solid is drawn.
std::optional<FrameView> OverviewView(const std::vector<Scene*>& scenes, FrameView view);

}  // namespace platform::render
