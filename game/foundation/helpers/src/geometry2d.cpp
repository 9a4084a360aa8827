/*
 * Places points on a circle by cosine and sine, after turning degrees into radians.
 */
#include "wexmoorly/math/geometry2d.h"

#include <cmath>

namespace Wexmoorly::Math {

platform::Vector2 Geometry2D::GetCirclePoint(float angle, platform::Vector2 center, float radius) {
    const float radians = angle * platform::math::Deg2Rad;
    return {center.x + std::cos(radians) * radius, center.y + std::sin(radians) * radius};
}

std::vector<platform::Vector2> Geometry2D::GetCirclePoints(platform::Vector2 center, float radius, int points) {
    std::vector<platform::Vector2> circle;
    if (points <= 0) return circle;
    circle.reserve(static_cast<std::size_t>(points));
    // The point at 360 degrees would repeat the first, so it is left out: 4 points lie at 0, 90,
    // 180 and 270.
    const float step = 360.0f / static_cast<float>(points);
    for (int i = 0; i < points; ++i) circle.push_back(GetCirclePoint(static_cast<float>(i) * step, center, radius));
    return circle;
}

}  // namespace Wexmoorly::Math
