#pragma once
// Builds every stall of the current island once, when the game scene starts, from the
// mock-up's stall marks and the island parts' stall rows.
#include "game/island/island_data.h"
#include "game/progress/island_progress.h"
#include "game/stalls/stall.h"
#include "platform/di/hooks.h"

namespace Ostrivale::Game {

// The building is completed with the stalls.
class StallManager final : public platform::di::IInitializable {
public:
    StallManager(const IslandData& islandData, StorageData::IslandProgress& islandProgress, Stall::Factory& stallFactory)
        : _islandData(islandData), _islandProgress(islandProgress), _stallFactory(stallFactory) {}

    void Initialize() override {}

private:
    const IslandData& _islandData;
    StorageData::IslandProgress& _islandProgress;
    Stall::Factory& _stallFactory;
};

}  // namespace Ostrivale::Game
