#pragma once
// What the hero holds follows its mode: the shovel of its level (or the super shovel)
// while digging, the detector while detecting, nothing otherwise; the item's parts hang
// in the hand anchors of its kind.
#include "game/boosters/booster_manager.h"
#include "game/hero/hero_control_panels.h"
#include "game/inventory/inventory_manager.h"
#include "game/progress/inventory_progress.h"
#include "platform/scene/component.h"
#include "platform/scene/weak.h"
#include "platform/signals/connection.h"
#include "platform/signals/event.h"

#include <vector>

namespace Ostrivale::Game {

class HeroInventoryController final : public platform::Component {
public:
    struct InventoryContainerData {
        Inventory::InventoryPosTag PosTag = Inventory::InventoryPosTag::Unknown;
        std::vector<platform::Weak<platform::SceneObject>> Containers;
    };

    void Initialize(HeroModeInput& heroModeInput, StorageData::InventoryProgress& inventoryProgress,
                    Inventory::InventoryManager& inventoryManager, Boosters::BoosterManager& boosterManager);
    void OnDestroy() override;

    Inventory::InventoryItem* CurrentInventory() const;
    // Raised when the item in hand changed (not on a re-attach of the same item).
    platform::Event<> OnInventoryChanged;

    // Template field.
    void SetContainers(std::vector<InventoryContainerData> rows) { _inventoryContainerDataList = std::move(rows); }

private:
    void updateCurrentInventory();

    std::vector<InventoryContainerData> _inventoryContainerDataList;
    StorageData::InventoryProgress* _inventoryProgress = nullptr;
    Inventory::InventoryManager* _inventoryManager = nullptr;
    platform::Weak<HeroModeInput> _heroModeInput;
    Boosters::BoosterManager* _boosterManager = nullptr;
    platform::Connections _connections;
};

}  // namespace Ostrivale::Game
