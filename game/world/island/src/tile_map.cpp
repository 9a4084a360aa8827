/*
 * Keeps tiles sparsely by cell, without owning them, and can lay them out as a dense block:
 * GetCellBounds finds the rectangle, GetTilesBlock fills it row by row and leaves null for
 * unpainted cells.
 */
#include "game/island/tile_map.h"

#include <algorithm>

namespace Ostrivale::Game {

void TileMap::SetTile(Cell cell, const Tile* tile) {
    // Null erases the cell, so no null is stored and an erased cell can't widen the bounds.
    if (tile == nullptr) {
        _tiles.erase(cell);
        return;
    }
    _tiles[cell] = tile;
}

const Tile* TileMap::GetTile(Cell cell) const {
    const auto it = _tiles.find(cell);
    return it == _tiles.end() ? nullptr : it->second;
}

CellBounds TileMap::GetCellBounds() const {
    if (_tiles.empty()) return {};
    Cell lo = _tiles.begin()->first, hi = lo;
    for (const auto& [cell, tile] : _tiles) {
        lo = {std::min(lo.x, cell.x), std::min(lo.y, cell.y)};
        hi = {std::max(hi.x, cell.x), std::max(hi.y, cell.y)};
    }
    // Both corners are inside, hence the extra 1: x from 3 to 5 is a width of 3.
    return {lo, hi - lo + Cell{1, 1}};
}

std::vector<const Tile*> TileMap::GetTilesBlock(const CellBounds& bounds) const {
    std::vector<const Tile*> block(static_cast<std::size_t>(bounds.Size.x) * static_cast<std::size_t>(bounds.Size.y));
    for (const auto& [cell, tile] : _tiles) {
        const Cell local = cell - bounds.Min;
        if (local.x < 0 || local.y < 0 || local.x >= bounds.Size.x || local.y >= bounds.Size.y) continue;
        block[static_cast<std::size_t>(local.x + local.y * bounds.Size.x)] = tile;
    }
    return block;
}

}  // namespace Ostrivale::Game
