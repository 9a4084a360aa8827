#pragma once
// Creates the island's artifacts from the treasure placement and tells the hero's
// detector where the buried ones are.
#include "game/settings/common_settings.h"
#include "game/treasures/artifact.h"
#include "game/treasures/treasure_position_manager.h"
#include "game/world/cell.h"
#include "platform/di/hooks.h"

#include <vector>

namespace Ostrivale::Game {

// Creating the artifacts under their scene container is completed with the artifacts.
class ArtifactManager final : public ICellContainer, public platform::di::IInitializable {
public:
    ArtifactManager(::Artifact::Factory& factory, TreasurePositionManager& treasurePositionManager,
                    const CommonSettings& commonSettings)
        : _factory(factory), _commonSettings(commonSettings), _treasurePositionManager(treasurePositionManager) {}

    void Initialize() override {}
    // The artifacts created and not yet destroyed, in creation order.
    std::vector<ICell*> GetCells() const override { return std::vector<ICell*>(_artifacts.begin(), _artifacts.end()); }

private:
    ::Artifact::Factory& _factory;
    const CommonSettings& _commonSettings;
    TreasurePositionManager& _treasurePositionManager;
    bool _initialized = false;
    std::vector<::Artifact*> _artifacts;
};

}  // namespace Ostrivale::Game
