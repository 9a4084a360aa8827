/*
 * Holds stateless arithmetic for gems: points in a block of ground, tests per frame, a weighted
 * level roll and a distance that ignores y.
 */
#include "game/treasures/gem_rules.h"

#include <cmath>

namespace Ostrivale::Game::GemRules {

std::vector<platform::Vector3> BurialLattice(float groundDeep) {
    std::vector<platform::Vector3> points;
    const float a = groundDeep * 0.7f;
    constexpr float step = 0.26f;
    // With groundDeep 1, y takes -0.35 and -0.09, giving 2 layers of 3 x 3 points.
    for (float y = -0.5f * a; y <= 0.5f * a - 0.2f; y += step)
        for (float x = -0.3f; x <= 0.3f; x += step)
            for (float z = -0.3f; z <= 0.3f; z += step) points.emplace_back(x, y, z);
    return points;
}

int DigOutTestsPerFrame(float deltaTime) {
    // The negated test also turns NaN into 0; 0.016 gives ceil(1.6) = 2.
    if (!(deltaTime > 0.0f)) return 0;
    return static_cast<int>(std::ceil(deltaTime * 100.0f));
}

int RollGemLevel(int amountLevel0, int amountLevel1, int amountLevel2, float r) {
    const int s = amountLevel0 + amountLevel1 + amountLevel2;
    if (s <= 0) return 2;
    const float total = static_cast<float>(s);
    // Amounts 1, 2, 1 put the bounds at 0.25 and 0.75, so r = 0.5 gives level 1.
    if (r < static_cast<float>(amountLevel0) / total) return 0;
    if (r < static_cast<float>(amountLevel0 + amountLevel1) / total) return 1;
    return 2;
}

float HorizontalDistance(const platform::Vector3& a, const platform::Vector3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

}  // namespace Ostrivale::Game::GemRules
