#pragma once
// The player's primitives for a caller that steps the frames itself (a scenario test):
// wait for a condition, and walk the hero to a point by the stick. Both run frames
// through `step` until they are done or the game time runs out. The autoplay player uses
// the same pieces (Hands, Walker, GameView::RouteTo), one frame at a time.
#include "autoplay/game_view.h"
#include "autoplay/hands.h"
#include "platform/math/types.h"

#include <functional>

namespace autoplay {

using StepFrame = std::function<void()>;

// Steps frames of `frame` seconds until `done` holds (checked before each frame) or
// `maxSeconds` have run; true when it held.
bool RunUntil(const StepFrame& step, const std::function<bool()>& done, float maxSeconds, float frame);

// Walks the hero by the stick over the island's walkable cells to within `within` of
// `point` (straight at it when the grid has no way), then lets the stick go; true when it
// got there within `maxSeconds`.
bool WalkTo(Hands& hands, const GameView& view, const StepFrame& step, platform::Vector3 point, float within,
            float maxSeconds, float frame);

}  // namespace autoplay
