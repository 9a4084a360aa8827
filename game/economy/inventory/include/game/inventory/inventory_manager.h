#pragma once
// Makes every tool model once, keeps them hidden in a pool and hands out the one for the
// hero's current tool and level.
#include "game/balance/balance_game_value.h"
#include "game/inventory/inventory_items.h"
#include "game/settings/inventory_settings.h"
#include "platform/di/hooks.h"

namespace Ostrivale::Game::Inventory {

// The pool is completed with the inventory.
class InventoryManager final : public platform::di::IInitializable {
public:
    InventoryManager(const TreasureDetectorDataCollection& treasureDetectorDataCollection,
                     const ShovelDataCollection& shovelDataCollection, Shovel::Factory& shovelFactory,
                     Detector::Factory& detectorFactory, const BalanceGameValue& balanceGameValue)
        : _treasureDetectorDataCollection(treasureDetectorDataCollection),
          _shovelDataCollection(shovelDataCollection),
          _shovelFactory(shovelFactory),
          _detectorFactory(detectorFactory),
          _balanceGameValue(balanceGameValue) {}

    void Initialize() override {}

private:
    const TreasureDetectorDataCollection& _treasureDetectorDataCollection;
    const ShovelDataCollection& _shovelDataCollection;
    Shovel::Factory& _shovelFactory;
    Detector::Factory& _detectorFactory;
    const BalanceGameValue& _balanceGameValue;
};

}  // namespace Ostrivale::Game::Inventory
