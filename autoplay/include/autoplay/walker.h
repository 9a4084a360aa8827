#pragma once
// Walks the hero along a route by the stick: each frame it is told where the hero stands
// and answers the stick amount that heads for the next point. A hero that stops making
// headway is stepped aside for a moment, one side and then the other, as a person
// would shuffle round an obstacle.
#include "platform/math/types.h"

#include <vector>

namespace autoplay {

class Walker {
public:
    static constexpr float PassWithin = 0.35f;      // a point on the way counts as passed this close
    static constexpr float StuckAfter = 1.5f;       // seconds without headway
    static constexpr float StuckHeadway = 0.15f;    // that much closer counts as headway
    static constexpr float SidestepSeconds = 0.5f;

    // A new walk; the last point is reached when the hero is within `arriveWithin` of it.
    void Go(std::vector<platform::Vector3> route, float arriveWithin = 0.3f);
    void Stop() { _route.clear(); }

    bool Walking() const { return !_route.empty(); }
    const std::vector<platform::Vector3>& Route() const { return _route; }
    // The goal of the current walk (its last point); the hero's own spot when none.
    platform::Vector3 Goal() const { return _goal; }
    // Times the hero was stepped aside on this walk.
    int Sidesteps() const { return _sidesteps; }

    // The stick amount for this frame; zero once the goal is reached (the walk then ends).
    platform::Vector2 Steer(platform::Vector3 hero, float dt);

    // The stick amount that walks the hero from `from` toward `to` on the flat: the stick's
    // x is the world's x, its y the world's z.
    static platform::Vector2 Toward(platform::Vector3 from, platform::Vector3 to);

private:
    std::vector<platform::Vector3> _route;
    platform::Vector3 _goal{0.0f};
    float _arriveWithin = 0.3f;
    float _bestDistance = 0.0f;
    float _sinceHeadway = 0.0f;
    float _sidestepLeft = 0.0f;
    int _sidesteps = 0;
};

}  // namespace autoplay
