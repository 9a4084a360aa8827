#pragma once
// A thing that stands on one grid cell of the island: grid cell (x, y) lies at world
// (x, height, y), one world unit per cell.
#include "platform/math/types.h"

#include <vector>

namespace Ostrivale::Game {

class ICell {
public:
    virtual ~ICell() = default;
    virtual platform::Vector2Int CellPosition() const = 0;
    // Hidden and inert when off.
    virtual void SetActive(bool active) = 0;
};

class ICellContainer {
public:
    virtual ~ICellContainer() = default;
    // A new list; the caller may keep and change it.
    virtual std::vector<ICell*> GetCells() const = 0;
};

}  // namespace Ostrivale::Game
