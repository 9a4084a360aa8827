#pragma once
// The hero's detector: detecting while the hero is in detector mode. The treasure pulse
// is completed with the detector.
#include "game/balance/balance_game_value.h"
#include "game/boosters/booster_manager.h"
#include "game/hero/hero_control_panels.h"
#include "game/island/island_data.h"
#include "game/progress/inventory_progress.h"
#include "game/treasures/artifact_manager.h"
#include "game/treasures/chest_manager.h"
#include "platform/scene/component.h"
#include "platform/scene/weak.h"
#include "platform/signals/connection.h"
#include "platform/signals/signal_bus.h"

namespace Ostrivale::Game {

class HeroAnimController;

class HeroDetectorController final : public platform::Component {
public:
    void Initialize(platform::SignalBus& signalBus, const BalanceGameValue& balanceGameValue,
                    StorageData::InventoryProgress& inventoryProgress, HeroModeInput& heroModeInput,
                    Boosters::BoosterManager& boosterManager, ChestManager& chestManager, ArtifactManager& artifactManager,
                    const IslandData& islandData);
    bool IsDetecting() const { return _isDetecting; }

private:
    void onStateChanged();

    platform::Weak<HeroModeInput> _heroModeInput;
    platform::Weak<HeroAnimController> _heroAnimController;
    bool _isDetecting = false;
    platform::Connections _connections;
};

}  // namespace Ostrivale::Game
