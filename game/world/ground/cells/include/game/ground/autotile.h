#pragma once
// Which tile mesh a ground cell gets, and how it is turned, from its neighbours.
#include "platform/math/types.h"

#include <functional>

namespace Ostrivale::Game {

enum class TileMeshType { Top = 1, Corner = 2, Side = 3, RevCornerCenter = 4, RevCornerLeft = 5, RevCornerRight = 6 };

struct TileChoice {
    TileMeshType type = TileMeshType::Top;
    int angle = 0;          // degrees; the cell is turned by (angle - 90) about y
    bool matType = true;    // true: the level's first material, false: its second
    friend bool operator==(const TileChoice&, const TileChoice&) = default;
};

// `hasGround(cell)` tells whether a mark of the same kind stands at a cell. The rule reads
// only that, never cells built so far; ground cells and stone tiles share it.
TileChoice ChooseTile(platform::Vector2Int cell, const std::function<bool(platform::Vector2Int)>& hasGround);

}  // namespace Ostrivale::Game
