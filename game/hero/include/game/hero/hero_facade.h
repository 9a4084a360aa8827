#pragma once
// The hero's root component and the only view of the hero the rest of the game uses.
#include "game/treasures/artifact_manager.h"
#include "game/balance/balance_game_value.h"
#include "game/boosters/booster_manager.h"
#include "game/treasures/chest_manager.h"
#include "game/hero/hero_backpack_gem.h"
#include "game/hero/hero_control_panels.h"
#include "game/inventory/inventory_manager.h"
#include "game/island/island_data.h"
#include "game/progress/inventory_progress.h"
#include "game/progress/island_progress.h"
#include "game/services/camera_controller.h"
#include "game/settings/common_settings.h"
#include "game/settings/inventory_settings.h"
#include "platform/scene/component.h"
#include "platform/signals/signal_bus.h"

namespace Ostrivale::Game {

class HeroFacade final : public platform::Component {
public:
    // Places the hero at the island's start mark and initialises its components in their
    // fixed order with the services below; completed with the hero.
    class Factory {
    public:
        Factory(UI::JoystickInput& joystickInput, platform::SignalBus& signalBus, const HeroSettings& heroSettings,
                HeroModeInput& heroModeInput, const CommonSettings& commonSettings,
                Inventory::InventoryManager& inventoryManager, const Inventory::ShovelDataCollection& shovelDataCollection,
                const BalanceGameValue& balanceGameValue, HeroBackpackGem::Factory& backpackGemFactory,
                Other::ICurrentCameraSetter& cameraSetter, Boosters::BoosterManager& boosterManager,
                StorageData::IslandProgress& islandProgress, StorageData::InventoryProgress& inventoryProgress,
                const IslandData& islandData, ArtifactManager& artifactManager, ChestManager& chestManager)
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
              _chestManager(chestManager) {}

    private:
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
    };
};

}  // namespace Ostrivale::Game
