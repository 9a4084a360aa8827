#pragma once
// The parts that every buried treasure's template carries: the zone trigger the hero's
// treasure sensor reports, the dig-progress rays with their marks, and the world-space
// progress bar. Chests and artifacts build them alike.
#include "game/treasures/digging_sensors_controller.h"
#include "game/ui/ui_progress_bar_in_game.h"
#include "platform/math/types.h"

namespace platform {
class SceneObject;
}

namespace Ostrivale::Game::TreasureTemplateParts {

// A treasure's root lies this far below the surface (0.1 - GroundDeep for chests with the
// shipped GroundDeep of 1); the marks are placed from it.
struct Depths {
    float RootHeight = -0.9f;
    // The depth, below the surface, down to which the ground must be dug on average.
    float DugOutDepth = 0.45f;
};

// The hero's treasure sensor reports this trigger; it covers the cells around the treasure.
platform::SceneObject& AddTreasureZone(platform::SceneObject& root, float halfWidth);
// Rays over `halfWidth` around the centre, the start mark just below the surface and the
// dug-out mark at the depth.
DiggingSensorsController& AddDiggingSensors(platform::SceneObject& root, float halfWidth, const Depths& depths);
// A bar floating over the treasure, hidden until digging starts.
UI::UIProgressBarInGame& AddProgressBar(platform::SceneObject& root, float heightAboveGround, const Depths& depths);

}  // namespace Ostrivale::Game::TreasureTemplateParts
