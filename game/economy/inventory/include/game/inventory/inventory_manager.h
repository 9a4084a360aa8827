#pragma once
// Makes every tool model once, keeps them hidden in a pool and hands out the one for the
// hero's current tool and level.
#include "game/balance/balance_game_value.h"
#include "game/inventory/inventory_items.h"
#include "game/settings/inventory_settings.h"
#include "platform/di/hooks.h"
#include "platform/scene/weak.h"

#include <map>

namespace platform {
class Engine;
}

namespace Ostrivale::Game::Inventory {

class InventoryManager final : public platform::di::IInitializable {
public:
    static constexpr int SuperInventoryIndex = Inventory::SuperInventoryIndex;

    InventoryManager(const TreasureDetectorDataCollection& treasureDetectorDataCollection,
                     const ShovelDataCollection& shovelDataCollection, Shovel::Factory& shovelFactory,
                     Detector::Factory& detectorFactory, const BalanceGameValue& balanceGameValue, platform::Engine& engine)
        : _treasureDetectorDataCollection(treasureDetectorDataCollection),
          _shovelDataCollection(shovelDataCollection),
          _shovelFactory(shovelFactory),
          _detectorFactory(detectorFactory),
          _balanceGameValue(balanceGameValue),
          _engine(engine) {}

    // Makes the pool; later calls do nothing.
    void Initialize() override;
    bool Initialized() const { return _initialized; }
    // The model of that level (10000 / a level past the last model: the super model) is
    // the one item in hand, shown.
    void SetCurrent(InventoryType type, int level);
    // Nothing in hand: the current item is hidden and its parts go back to the pool object.
    void ResetCurrent();
    InventoryItem* Current() const { return _current.Get(); }

    // The pooled model of a type and model index, if made.
    InventoryItem* Item(InventoryType type, int modelIndex) const;
    platform::Transform* Cont() const;

private:
    void addItem(InventoryType type, int index, InventoryItem* item);
    void putAway(InventoryItem& item);

    const TreasureDetectorDataCollection& _treasureDetectorDataCollection;
    const ShovelDataCollection& _shovelDataCollection;
    Shovel::Factory& _shovelFactory;
    Detector::Factory& _detectorFactory;
    const BalanceGameValue& _balanceGameValue;
    platform::Engine& _engine;
    // The items are scene objects under the pool object and go with the scene.
    std::map<InventoryType, std::map<int, platform::Weak<InventoryItem>>> _inventoryPool;
    platform::Weak<platform::SceneObject> _cont;
    platform::Weak<InventoryItem> _current;
    bool _initialized = false;
};

}  // namespace Ostrivale::Game::Inventory
