/*
 * Runs the game frame by frame until a condition holds or the time budget is spent. WalkTo uses
 * this loop to steer along a route before each frame.
 */
#include "autoplay/steps.h"

#include "autoplay/walker.h"

#include <cmath>

namespace autoplay {

bool RunUntil(const StepFrame& step, const std::function<bool()>& done, float maxSeconds, float frame) {
    for (float t = 0.0f; t < maxSeconds; t += frame) {
        if (done()) return true;
        step();
    }
    // Counts a condition met by the very last step.
    return done();
}

bool WalkTo(Hands& hands, const GameView& view, const StepFrame& step, platform::Vector3 point, float within,
            float maxSeconds, float frame) {
    Walker walker;
    auto route = view.RouteTo(point);
    // Without a route, head straight for the point.
    walker.Go(route.empty() ? std::vector<platform::Vector3>{point} : std::move(route), within);
    const bool arrived = RunUntil(
        [&] {
            if (const auto hero = view.HeroPosition()) hands.Hold(walker.Steer(*hero, frame));
            step();
        },
        [&] { return !walker.Walking(); }, maxSeconds, frame);
    // Runs after a timeout too.
    hands.Release();
    return arrived;
}

}  // namespace autoplay
