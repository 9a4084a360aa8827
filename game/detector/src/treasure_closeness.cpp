/*
 * Turns treasure positions and the hero's position into a single reading from 0 to 1. Marked cells
 * become a lookup, the lookup filters the positions down to one island part, the nearest of those
 * gives a distance, and the distance is scaled by a radius. The functions share no state and
 * change none of their inputs.
 */
#include "game/detector/treasure_closeness.h"

#include <algorithm>
#include <cmath>

namespace Ostrivale::Game::Detector {
namespace {

// Not std::min: with a NaN it must give the second value, as the reading's formula wants.
constexpr float minOf(float a, float b) { return a < b ? a : b; }

}  // namespace

AidByCell MakeAidByCell(const IslandData& islandData) {
    AidByCell map;
    for (const IslandData::AidMark& mark : islandData.AidMarks) map[mark.Position] = mark.AidIndex;
    return map;
}

std::vector<platform::Vector3> KeepInIslandPart(const std::vector<platform::Vector3>& positions, const AidByCell& aidByCell,
                                                int aidIndex) {
    std::vector<platform::Vector3> kept;
    for (const platform::Vector3& p : positions) {
        const Cell cell{static_cast<int>(p.x), static_cast<int>(p.z)};
        const auto it = aidByCell.find(cell);
        if (it != aidByCell.end() && it->second == aidIndex) kept.push_back(p);
    }
    return kept;
}

float NearestDistance(platform::Vector3 hero, const std::vector<platform::Vector3>& positions) {
    float nearest = NoTreasureDistance;
    for (const platform::Vector3& p : positions) {
        const float dx = hero.x - p.x, dz = hero.z - p.z;
        const float d = std::sqrt(dx * dx + dz * dz);
        if (d < nearest) nearest = d;
    }
    return nearest;
}

float Closeness(float distance, float radius) {
    // Written as a negation so that a NaN radius is refused too; past this line the divisor below
    // is above zero.
    if (!(radius > FullClosenessDistance)) return 0.0f;
    // With radius 2.5 and distance 1.5 this is 1 - 1.0 / 2.0 = 0.5.
    const float k = 1.0f - minOf(std::max(0.0f, distance - FullClosenessDistance) / (radius - FullClosenessDistance), 1.0f);
    return std::clamp(k, 0.0f, 1.0f);
}

}  // namespace Ostrivale::Game::Detector
