#pragma once
// One painted layer of a mock-up: tiles by cell. The tiles belong to the mock-up; the
// map only points at them.
#include "game/island/cell.h"
#include "game/island/mockup_tiles.h"

#include <map>
#include <vector>

namespace Ostrivale::Game {

struct CellBounds {
    Cell Min{0, 0};
    Cell Size{0, 0};  // 0 x 0 for a map without tiles
};

class TileMap {
public:
    void SetTile(Cell cell, const Tile* tile);
    const Tile* GetTile(Cell cell) const;
    bool Empty() const { return _tiles.empty(); }

    // The smallest box of cells that holds painted tiles.
    CellBounds GetCellBounds() const;
    // The tiles inside `bounds`, index x + y x width; empty cells are null.
    std::vector<const Tile*> GetTilesBlock(const CellBounds& bounds) const;

private:
    std::map<Cell, const Tile*, CellLess> _tiles;
};

}  // namespace Ostrivale::Game
