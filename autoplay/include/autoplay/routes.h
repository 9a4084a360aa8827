#pragma once
// Ways over an island's grid: the shortest walk between two cells over the cells a caller
// calls walkable, as a list of points to walk through. Cells are the island's integer
// grid (x, y) at world (x, 0, y).
#include "platform/math/types.h"

#include <functional>
#include <vector>

namespace autoplay {

using GridCell = platform::Vector2Int;
using Walkable = std::function<bool(GridCell)>;

// The cell a world point stands on (nearest grid point, halves to even).
GridCell CellOf(platform::Vector3 point);

// The walk from `from` to `to`: the centres of the cells on the way (the start's left
// out, straight runs merged) and then `to` itself. Steps go to the eight neighbours, a
// diagonal only where both cells beside it are walkable too. The start and the goal's
// cell count as walkable. Empty when no way exists within `maxCells` visited cells.
std::vector<platform::Vector3> FindRoute(platform::Vector3 from, platform::Vector3 to, const Walkable& walkable,
                                         int maxCells = 20000);

}  // namespace autoplay
