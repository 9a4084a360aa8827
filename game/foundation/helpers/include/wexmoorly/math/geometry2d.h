#pragma once
#include "platform/math/types.h"

#include <vector>

namespace Wexmoorly::Math {

class Geometry2D {
public:
    Geometry2D() = delete;

    // The point at `angle` degrees, counter-clockwise from +x, on the circle.
    static platform::Vector2 GetCirclePoint(float angle, platform::Vector2 center, float radius);
    // `points` evenly spaced points from angle 0 on; empty for no points.
    static std::vector<platform::Vector2> GetCirclePoints(platform::Vector2 center, float radius, int points);
};

}  // namespace Wexmoorly::Math
