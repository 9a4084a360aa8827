#pragma once
// Builds every stall of the current island once, when the game scene starts, from the
// mock-up's stall marks and the island parts' stall rows, under the container "StallCont".
#include "game/island/island_data.h"
#include "game/progress/island_progress.h"
#include "game/stalls/stall.h"
#include "platform/di/hooks.h"
#include "platform/scene/weak.h"

#include <vector>

namespace platform {
class Engine;
}

namespace Ostrivale::Game {

class StallManager final : public platform::di::IInitializable {
public:
    static constexpr const char* BadDataError = "ERROR#fds09880ljkjklsdf09sdfljk";

    StallManager(const IslandData& islandData, StorageData::IslandProgress& islandProgress, Stall::Factory& stallFactory,
                 platform::Engine& engine);

    void Initialize() override;

    std::vector<Stall*> Stalls() const;
    Stall* StallById(int stallId) const;

private:
    const IslandData& _islandData;
    StorageData::IslandProgress& _islandProgress;
    Stall::Factory& _stallFactory;
    platform::Engine& _engine;
    std::vector<platform::Weak<Stall>> _stalls;
};

}  // namespace Ostrivale::Game
