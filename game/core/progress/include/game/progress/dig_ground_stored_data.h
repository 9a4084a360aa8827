#pragma once
// The cells of the gem boxes already opened on this island.
#include "game/progress/int_cell.h"

#include <vector>

namespace Ostrivale::Game::StorageData {

class DigGroundStoredData {
public:
    bool IsPosDugOut(IntCell pos) const;
    // Appends the cell once.
    void AddDugOutPos(IntCell pos);

private:
    friend struct SavedLayout;

    std::vector<IntCell> _dugOutPositions;
};

}  // namespace Ostrivale::Game::StorageData
