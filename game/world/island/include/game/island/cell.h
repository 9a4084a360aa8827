#pragma once
// Island grid cells: integer (x, y), standing for the world point (x, 0, y).
#include "platform/math/types.h"

#include <cstddef>
#include <functional>

namespace Ostrivale::Game {

using Cell = platform::Vector2Int;

struct CellLess {
    bool operator()(const Cell& a, const Cell& b) const { return a.x != b.x ? a.x < b.x : a.y < b.y; }
};

struct CellHash {
    std::size_t operator()(const Cell& c) const {
        return std::hash<long long>()((static_cast<long long>(c.x) << 32) ^ static_cast<unsigned int>(c.y));
    }
};

}  // namespace Ostrivale::Game
