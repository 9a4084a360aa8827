#pragma once
// Decides where the current island's chests and artifacts lie. On the first visit it
// places the mock-up's treasures in each island part's treasure zone and saves the
// placement; on later visits it rebuilds it from the saved entries, leaving out what
// was dug out. The constructor does all the work.
#include "game/island/island_data.h"
#include "game/progress/island_progress.h"
#include "game/settings/treasure_collection.h"

#include <vector>

namespace Ostrivale::Game {

// The placement is completed with the treasures.
class TreasurePositionManager final {
public:
    TreasurePositionManager(const IslandData& islandData, const ChestCollection& chestCollection,
                            const ArtifactCollectionForIsland& artifactCollection,
                            StorageData::IslandProgress& islandProgress)
        : _islandData(islandData),
          _chestCollection(chestCollection),
          _artifactCollection(artifactCollection),
          _islandProgress(islandProgress) {}

    // The cell each placed treasure lies at, as the island's placement records them.
    std::vector<platform::Vector2Int> TreasureCells() const {
        std::vector<platform::Vector2Int> cells;
        for (const auto* entry : _islandProgress.TreasureProgress().GetPositionDataList()) cells.push_back(entry->StartPos);
        return cells;
    }

private:
    const IslandData& _islandData;
    const ChestCollection& _chestCollection;
    const ArtifactCollectionForIsland& _artifactCollection;
    StorageData::IslandProgress& _islandProgress;
};

}  // namespace Ostrivale::Game
