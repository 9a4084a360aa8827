#pragma once
// The backpack on the hero's back: capacity and reservation of flying gems. The gem stack
// is completed with the backpack.
#include "game/balance/balance_game_value.h"
#include "game/boosters/booster_manager.h"
#include "game/hero/hero_backpack_gem.h"
#include "game/hero/hero_gem_backpack_interface.h"
#include "game/progress/inventory_progress.h"
#include "game/progress/island_progress.h"
#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/signals/signal_bus.h"

namespace Ostrivale::Game {

class HeroGemBackpack final : public platform::Component, public IHeroGemBackpack {
public:
    void Initialize(platform::SignalBus& signalBus, StorageData::IslandProgress& islandProgress,
                    HeroBackpackGem::Factory& backpackGemFactory, Boosters::BoosterManager& boosterManager,
                    const BalanceGameValue& balanceGameValue, StorageData::InventoryProgress& inventoryProgress);

    bool AllowedToReserveGem() const override { return false; }
    bool IsFull() const override { return true; }
    void TryToReserveGem(Gem&) override {}
    void ReleaseFromReserve(Gem&) override {}
    platform::Vector3 GetNextGemWorldPos() const;
};

}  // namespace Ostrivale::Game
