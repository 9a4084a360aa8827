#pragma once
// Shows only the cells of unlocked island parts: the ground, chest and artifact cells are
// grouped by the island part they lie on and switched with that part's lock state.
//
// No scene service builds it yet; whoever does decides when updateCells runs.
#include "game/island/island_data.h"
#include "game/progress/island_progress.h"
#include "game/world/cell.h"

#include <map>
#include <vector>

namespace Ostrivale::Game {

class IslandPartManager {
public:
    // Groups every cell of the containers, in container order, by the island-part mark on
    // its position. A cell on no mark cannot be grouped: it is logged and left out.
    void Initialize(std::vector<ICellContainer*> cellContainers, const std::vector<IslandData::AidMark>& islandPartMarks,
                    StorageData::IslandProgress& islandProgress);

    // Shows the cells of unlocked parts and hides those of locked ones. Initialize does not
    // run it.
    //
    // Beware: the start part's saved record reads locked like every other part until it is
    // unlocked, and nothing unlocks the start part, so run as it stands this hides the cells
    // the hero starts on.
    void updateCells();

    const std::map<int, std::vector<ICell*>>& Cells() const { return _dicCells; }

private:
    StorageData::IslandProgress* _islandProgress = nullptr;
    std::vector<ICellContainer*> _cellContainers;
    std::map<int, std::vector<ICell*>> _dicCells;
};

}  // namespace Ostrivale::Game
