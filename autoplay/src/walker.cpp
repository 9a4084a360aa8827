/*
 * Turns a route into a walking direction for each frame. Go resets all state for a new route;
 * Steer then drops waypoints as they are passed and empties the route on arrival. If the hero
 * stops getting closer, Steer veers aside for a while before heading on.
 */
#include "autoplay/walker.h"

#include <cmath>

namespace autoplay {
namespace {

float flatDistance(platform::Vector3 a, platform::Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace

void Walker::Go(std::vector<platform::Vector3> route, float arriveWithin) {
    _route = std::move(route);
    _goal = _route.empty() ? platform::Vector3(0.0f) : _route.back();
    _arriveWithin = arriveWithin;
    // Negative means nothing measured yet, so the first measurement becomes the best.
    _bestDistance = -1.0f;
    _sinceHeadway = 0.0f;
    _sidestepLeft = 0.0f;
    _sidesteps = 0;
}

platform::Vector2 Walker::Toward(platform::Vector3 from, platform::Vector3 to) {
    const platform::Vector2 d{to.x - from.x, to.z - from.z};
    const float length = std::hypot(d.x, d.y);
    // Points that nearly coincide give zero rather than a division by almost nothing.
    return length > 1e-4f ? d / length : platform::Vector2(0.0f);
}

platform::Vector2 Walker::Steer(platform::Vector3 hero, float dt) {
    while (_route.size() > 1 && flatDistance(hero, _route.front()) < PassWithin) _route.erase(_route.begin());
    if (_route.empty()) return platform::Vector2(0.0f);
    if (_route.size() == 1 && flatDistance(hero, _route.front()) < _arriveWithin) {
        _route.clear();
        return platform::Vector2(0.0f);
    }
    const platform::Vector2 ahead = Toward(hero, _route.front());
    if (_sidestepLeft > 0.0f) {
        _sidestepLeft -= dt;
        // Half aside, half on: round the corner rather than back and forth.
        const platform::Vector2 side = (_sidesteps % 2 == 1) ? platform::Vector2(-ahead.y, ahead.x) : platform::Vector2(ahead.y, -ahead.x);
        const platform::Vector2 amount = side * 0.8f + ahead * 0.2f;
        return amount / std::hypot(amount.x, amount.y);
    }
    const float distance = flatDistance(hero, _route.front()) + static_cast<float>(_route.size());
    // Gains of StuckHeadway or less do not restart the timer, so jittering on the spot still
    // counts as stuck.
    if (_bestDistance < 0.0f || distance < _bestDistance - StuckHeadway) {
        _bestDistance = distance;
        _sinceHeadway = 0.0f;
    } else if ((_sinceHeadway += dt) > StuckAfter) {
        _sinceHeadway = 0.0f;
        // Later headway is measured from here, not from an earlier best that the detour may not
        // beat.
        _bestDistance = distance;
        _sidestepLeft = SidestepSeconds;
        // Odd counts veer to one side and even counts to the other, so repeated attempts
        // alternate.
        ++_sidesteps;
    }
    return ahead;
}

}  // namespace autoplay
