#pragma once
// The detector's reading: which buried treasures count (those of the hero's island part)
// and how close the nearest one is, as a closeness from 0 (out of reach) to 1 (within
// half a cell).
#include "game/island/cell.h"
#include "game/island/island_data.h"
#include "platform/math/types.h"

#include <unordered_map>
#include <vector>

namespace Ostrivale::Game::Detector {

// No treasure in reach reads as this distance.
inline constexpr float NoTreasureDistance = 1000.0f;
inline constexpr float FullClosenessDistance = 0.5f;

using AidByCell = std::unordered_map<Cell, int, CellHash>;

// Island part of each marked cell; a later mark of a cell wins.
AidByCell MakeAidByCell(const IslandData& islandData);

// The positions whose cell (coordinates cut toward zero) lies in `aidIndex`, in order.
std::vector<platform::Vector3> KeepInIslandPart(const std::vector<platform::Vector3>& positions, const AidByCell& aidByCell,
                                                int aidIndex);

// The smallest horizontal distance from `hero`; NoTreasureDistance when there is none nearer.
float NearestDistance(platform::Vector3 hero, const std::vector<platform::Vector3>& positions);

// 1 within half a cell, falling linearly to 0 at `radius` and 0 beyond. A radius of 0.5
// or less (bad data) reads 0 everywhere; the result always lies in 0..1.
float Closeness(float distance, float radius);

}  // namespace Ostrivale::Game::Detector
