#pragma once
// The hero's detector: while the hero is in detector mode it lists the buried chests and
// artifacts of the island part under the hero twice a second, reads each frame how close
// the nearest one is, and hands that to the rings on the ground; a second projector shows
// the detector's reach.
#include "game/balance/balance_game_value.h"
#include "game/boosters/booster_manager.h"
#include "game/detector/treasure_closeness.h"
#include "game/detector/treasure_pulse.h"
#include "game/hero/hero_control_panels.h"
#include "game/island/island_data.h"
#include "game/progress/inventory_progress.h"
#include "game/treasures/artifact_manager.h"
#include "game/treasures/chest_manager.h"
#include "platform/effects/projector.h"
#include "platform/math/types.h"
#include "platform/runtime/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/weak.h"
#include "platform/signals/connection.h"
#include "platform/signals/signal_bus.h"

#include <vector>

namespace Ostrivale::Game {

class HeroAnimController;

class HeroDetectorController final : public platform::Component {
public:
    static constexpr float ListInterval = 0.5f;
    // The reach projector shows this share of the detector radius.
    static constexpr float RadiusProjectorScale = 0.5f;

    void Initialize(platform::SignalBus& signalBus, const BalanceGameValue& balanceGameValue,
                    StorageData::InventoryProgress& inventoryProgress, HeroModeInput& heroModeInput,
                    Boosters::BoosterManager& boosterManager, ChestManager& chestManager, ArtifactManager& artifactManager,
                    const IslandData& islandData);
    // Reads the nearest listed treasure once a frame while detecting.
    void Update(float dt) override;

    bool IsDetecting() const { return _isDetecting; }
    // The detector's radius now: the super detector's while that booster runs.
    float DetectorRadius() const;
    // The last closeness handed to the rings (0..1).
    float Closeness() const { return _closeness; }
    // The treasures of the hero's island part at the last listing, chests first.
    const std::vector<platform::Vector3>& TreasurePositions() const { return _treasurePositions; }

    // Template fields.
    void SetTemplateParts(Inventory::TreasurePulsator* pulsator, platform::Projector* maxRadiusProj);
    Inventory::TreasurePulsator* Pulsator() const { return _pulsator.Get(); }
    platform::Projector* RadiusProjector() const { return _maxRadiusProj.Get(); }

private:
    void onHeroStateChanged();
    platform::Routine doUpdateTreasureDataList();
    void updatePulsator();
    void setRadiusProjectorShown(bool shown);

    platform::Weak<Inventory::TreasurePulsator> _pulsator;
    platform::Weak<platform::Projector> _maxRadiusProj;
    const BalanceGameValue* _balanceGameValue = nullptr;
    StorageData::InventoryProgress* _inventoryProgress = nullptr;
    platform::Weak<HeroModeInput> _heroModeInput;
    Boosters::BoosterManager* _boosterManager = nullptr;
    ChestManager* _chestManager = nullptr;
    ArtifactManager* _artifactManager = nullptr;
    const IslandData* _islandData = nullptr;
    platform::Weak<HeroAnimController> _animController;
    std::vector<platform::Vector3> _treasurePositions;
    float _closeness = 0.0f;
    bool _isDetecting = false;
    platform::Connections _connections;
};

}  // namespace Ostrivale::Game
