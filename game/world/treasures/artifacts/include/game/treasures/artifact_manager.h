#pragma once
// Creates the island's artifacts from the treasure placement and tells the hero's
// detector where the buried ones are.
#include "game/settings/common_settings.h"
#include "game/treasures/artifact.h"
#include "game/treasures/treasure_position_manager.h"
#include "game/world/cell.h"
#include "platform/di/hooks.h"
#include "platform/scene/weak.h"
#include "platform/signals/connection.h"

#include <vector>

namespace platform {
class Engine;
class Transform;
}  // namespace platform

namespace Ostrivale::Game {

class ArtifactManager final : public ICellContainer, public platform::di::IInitializable {
public:
    ArtifactManager(::Artifact::Factory& factory, TreasurePositionManager& treasurePositionManager,
                    const CommonSettings& commonSettings, platform::Engine& engine);

    // Makes the artifacts of the placement under "ArtifactCont", once.
    void Initialize() override;
    // The artifacts created and not yet destroyed, in creation order.
    std::vector<ICell*> GetCells() const override;
    // World positions of those still under ground, in the same order; empty before Initialize.
    std::vector<platform::Vector3> GetCurrentTreasurePositionList() const;
    std::vector<::Artifact*> Artifacts() const;

private:
    ::Artifact::Factory& _factory;
    platform::Weak<platform::Transform> _treasureCont;
    const CommonSettings& _commonSettings;
    TreasurePositionManager& _treasurePositionManager;
    bool _initialized = false;
    // Weak: an artifact destroyed with its scene drops out by itself.
    std::vector<platform::Weak<::Artifact>> _artifacts;
    platform::Connections _connections;
};

}  // namespace Ostrivale::Game
