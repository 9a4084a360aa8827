#pragma once
// The hero's root component and the only view of the hero the rest of the game uses: its
// state, the island part under it, its facing, its backpack and its position.
#include "game/balance/balance_game_value.h"
#include "game/boosters/booster_manager.h"
#include "game/hero/hero_backpack_gem.h"
#include "game/hero/hero_control_panels.h"
#include "game/hero/hero_gem_backpack_interface.h"
#include "game/hero/hero_state.h"
#include "game/inventory/inventory_manager.h"
#include "game/island/cell.h"
#include "game/island/island_data.h"
#include "game/progress/inventory_progress.h"
#include "game/progress/island_progress.h"
#include "game/services/camera_controller.h"
#include "game/settings/common_settings.h"
#include "game/settings/inventory_settings.h"
#include "game/treasures/artifact_manager.h"
#include "game/treasures/chest_manager.h"
#include "platform/motion/timers.h"
#include "platform/scene/component.h"
#include "platform/scene/weak.h"
#include "platform/signals/connection.h"
#include "platform/signals/signal_bus.h"

#include <unordered_map>

namespace platform {
class Camera;
class Engine;
}  // namespace platform

namespace Ostrivale::Game {

class HeroFacade final : public platform::Component {
public:
    // Places the hero at the island's start mark and initialises its components in their
    // fixed order with the services below.
    class Factory {
    public:
        Factory(UI::JoystickInput& joystickInput, platform::SignalBus& signalBus, const HeroSettings& heroSettings,
                HeroModeInput& heroModeInput, const CommonSettings& commonSettings,
                Inventory::InventoryManager& inventoryManager, const Inventory::ShovelDataCollection& shovelDataCollection,
                const BalanceGameValue& balanceGameValue, HeroBackpackGem::Factory& backpackGemFactory,
                Other::ICurrentCameraSetter& cameraSetter, Boosters::BoosterManager& boosterManager,
                StorageData::IslandProgress& islandProgress, StorageData::InventoryProgress& inventoryProgress,
                const IslandData& islandData, ArtifactManager& artifactManager, ChestManager& chestManager,
                platform::Engine& engine)
            : _joystickInput(joystickInput),
              _signalBus(signalBus),
              _heroSettings(heroSettings),
              _heroModeInput(heroModeInput),
              _commonSettings(commonSettings),
              _inventoryManager(inventoryManager),
              _shovelDataCollection(shovelDataCollection),
              _balanceGameValue(balanceGameValue),
              _backpackGemFactory(backpackGemFactory),
              _cameraSetter(cameraSetter),
              _boosterManager(boosterManager),
              _islandProgress(islandProgress),
              _inventoryProgress(inventoryProgress),
              _islandData(islandData),
              _artifactManager(artifactManager),
              _chestManager(chestManager),
              _engine(engine) {}

        // The new hero, or null (with an error) when the template makes none.
        HeroFacade* Create();

    private:
        platform::Vector3 startPosition() const;
        void initializeComponents(platform::SceneObject& hero);

        UI::JoystickInput& _joystickInput;
        platform::SignalBus& _signalBus;
        const HeroSettings& _heroSettings;
        HeroModeInput& _heroModeInput;
        const CommonSettings& _commonSettings;
        Inventory::InventoryManager& _inventoryManager;
        const Inventory::ShovelDataCollection& _shovelDataCollection;
        const BalanceGameValue& _balanceGameValue;
        HeroBackpackGem::Factory& _backpackGemFactory;
        Other::ICurrentCameraSetter& _cameraSetter;
        Boosters::BoosterManager& _boosterManager;
        StorageData::IslandProgress& _islandProgress;
        StorageData::InventoryProgress& _inventoryProgress;
        const IslandData& _islandData;
        ArtifactManager& _artifactManager;
        ChestManager& _chestManager;
        platform::Engine& _engine;
    };

    static constexpr float AidCheckInterval = 0.2f;

    void Inject(platform::Timers& timers) { _timers = &timers; }

    HeroState CurrentState() const;
    int CurrentAidIndex() const { return _currentAidIndex; }
    IHeroGemBackpack* Backpack() const { return _backpack; }
    // World facing of the forward root (unit length; may tilt).
    platform::Vector3 Forward() const;
    platform::Vector3 Position() const;

    // The ground cell nearest to p on the flat; of equally near cells the first listed.
    static Cell NearestGroundCell(const IslandData& islandData, platform::Vector3 p);

    // Template fields.
    void SetTemplateParts(platform::Camera* heroCamera, platform::SceneObject* forwardRoot);
    platform::Camera* HeroCamera() const { return _heroCamera.Get(); }
    platform::SceneObject* ForwardRoot() const { return _forwardRoot.Get(); }

private:
    friend class Factory;
    // Tests stand a hero up without its factory.
    friend struct HeroFacadeTestAccess;
    void initialize(Other::ICurrentCameraSetter& cameraSetter, HeroModeInput& heroModeInput, const IslandData& islandData);
    void calcAidIndexWhereHero();

    platform::Weak<platform::Camera> _heroCamera;
    platform::Weak<platform::SceneObject> _forwardRoot;
    int _currentAidIndex = 0;
    const IslandData* _islandData = nullptr;
    std::unordered_map<Cell, int, CellHash> _dicPosToAidIndex;
    IHeroGemBackpack* _backpack = nullptr;   // a component of this object
    platform::Weak<HeroModeInput> _heroModeInput;
    platform::Timers* _timers = nullptr;
    platform::Connection _aidTimer;
    bool _missingAidLogged = false;
};

}  // namespace Ostrivale::Game
