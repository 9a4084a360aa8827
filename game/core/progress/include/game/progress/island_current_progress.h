#pragma once
// Holds the current island's record. Moving to the next island replaces it; the
// scene that used the old record keeps it alive through its shared handle until the
// scene is gone.
#include "game/progress/island_progress.h"

#include <memory>

namespace Ostrivale::Game::StorageData {

class IslandCurrentProgress {
public:
    // The held record; when none is held yet, island 0 is created and kept.
    StorageData::IslandProgress& IslandProgress() { return *SharedIslandProgress(); }
    // The same record, for the scene that binds it for its lifetime.
    std::shared_ptr<StorageData::IslandProgress> SharedIslandProgress();
    bool HasIslandProgress() const { return _islandProgress != nullptr; }

    void ResetCurrentIsland(int nextIslandIndex);

private:
    friend struct SavedLayout;

    std::shared_ptr<StorageData::IslandProgress> _islandProgress;
};

}  // namespace Ostrivale::Game::StorageData
