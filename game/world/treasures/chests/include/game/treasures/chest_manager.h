#pragma once
// Creates the island's chests from the treasure placement and tells the hero's detector
// where the remaining ones are.
#include "game/settings/common_settings.h"
#include "game/treasures/chest.h"
#include "game/treasures/treasure_position_manager.h"
#include "game/world/cell.h"
#include "platform/di/hooks.h"
#include "platform/signals/signal_bus.h"

#include <vector>

namespace platform {
class Engine;
}

namespace Ostrivale::Game {

class ChestManager final : public ICellContainer, public platform::di::IInitializable {
public:
    // Declares the chests' pick-up signal on the scene bus (the only place it is
    // declared) and stops tracking a chest once it is picked up.
    ChestManager(Chest::Factory& factory, TreasurePositionManager& treasurePositionManager, platform::SignalBus& signalBus,
                 const CommonSettings& commonSettings, platform::Engine& engine);

    // Makes the chests of the placement under "ChestCont", once.
    void Initialize() override;
    // The chests created and not yet dug out, in creation order.
    std::vector<ICell*> GetCells() const override;
    // Their world positions, in the same order; empty before Initialize.
    std::vector<platform::Vector3> GetCurrentTreasurePositionList() const;

private:
    void createAllChests();

    Chest::Factory& _factory;
    platform::SignalBus& _signalBus;
    const CommonSettings& _commonSettings;
    TreasurePositionManager& _treasurePositionManager;
    platform::Engine& _engine;
    bool _initialized = false;
    // Weak: a chest destroyed with its scene object drops out of the list by itself.
    std::vector<platform::Weak<Chest>> _treasures;
    platform::Connection _pickedUp;
};

}  // namespace Ostrivale::Game
