/*
 * Keeps the item in the hero's hands in step with the chosen mode, the upgrade levels and the
 * running boosters. Four change signals lead to updateCurrentInventory, which works out the whole
 * choice anew from the current state, so it doesn't matter which signal came or in what order. The
 * inventory manager holds the current item; this class picks it and hands it the anchors to hang
 * on.
 */
#include "game/hero/hero_inventory_controller.h"

#include "platform/runtime/log.h"
#include "platform/scene/scene_object.h"

namespace Ostrivale::Game {

void HeroInventoryController::Initialize(HeroModeInput& heroModeInput, StorageData::InventoryProgress& inventoryProgress,
                                         Inventory::InventoryManager& inventoryManager,
                                         Boosters::BoosterManager& boosterManager) {
    _heroModeInput = &heroModeInput;
    _inventoryProgress = &inventoryProgress;
    _inventoryManager = &inventoryManager;
    _boosterManager = &boosterManager;
    _connections += inventoryProgress.OnShovelProgressChanged.Subscribe([this] { updateCurrentInventory(); });
    _connections += inventoryProgress.OnDetectorProgressChanged.Subscribe([this] { updateCurrentInventory(); });
    _connections += heroModeInput.OnStateChanged.Subscribe([this] { updateCurrentInventory(); });
    _connections += boosterManager.OnLaunchedBoostersListChanged.Subscribe([this] { updateCurrentInventory(); });
    // The signals report later changes only, so the state at start is applied here.
    updateCurrentInventory();
}

void HeroInventoryController::OnDestroy() {
    // Dropped before the reset, so that nothing it sets off can call updateCurrentInventory again.
    _connections.Clear();
    // The item's parts hang in this hero's hands: back to the pool before the hands go.
    if (_inventoryManager) _inventoryManager->ResetCurrent();
}

Inventory::InventoryItem* HeroInventoryController::CurrentInventory() const {
    return _inventoryManager ? _inventoryManager->Current() : nullptr;
}

void HeroInventoryController::updateCurrentInventory() {
    if (!_inventoryManager || !_inventoryProgress) return;
    Inventory::InventoryItem* previous = _inventoryManager->Current();
    HeroModeInput* input = _heroModeInput.Get();
    // Without a mode input the state matches neither tool, and the hands are emptied below.
    const HeroState state = input ? input->CurrentState() : HeroState::Unknow;
    const auto running = [this](Boosters::BoosterTag tag) { return _boosterManager && _boosterManager->IsBoosterLaunched(tag); };
    if (state == HeroState::Detector) {
        // A running super booster outranks the level: at detector level 3 SuperInventoryIndex is
        // passed, and 3 again on the update after the booster ends.
        _inventoryManager->SetCurrent(Inventory::InventoryType::Detector,
                                      running(Boosters::BoosterTag::SuperDetector) ? Inventory::SuperInventoryIndex
                                                                                    : _inventoryProgress->DetectorLevel());
    } else if (state == HeroState::Digging) {
        _inventoryManager->SetCurrent(Inventory::InventoryType::Shovel,
                                      running(Boosters::BoosterTag::SuperShovel) ? Inventory::SuperInventoryIndex
                                                                                  : _inventoryProgress->ShovelLevel());
    } else {
        _inventoryManager->ResetCurrent();
    }
    Inventory::InventoryItem* item = _inventoryManager->Current();
    if (!item) return;
    const InventoryContainerData* row = nullptr;
    // The first row with the item's tag is used, so a second row with the same tag has no effect.
    for (const auto& r : _inventoryContainerDataList)
        if (r.PosTag == item->GetInventoryPosTag()) {
            row = &r;
            break;
        }
    if (!row) {
        platform::Log::Error("ERROR#fsd9088sdfj234");
        return;
    }
    std::vector<platform::Transform*> containers;
    // Anchors that no longer exist are skipped; the others keep their order.
    for (const auto& c : row->Containers)
        if (platform::SceneObject* o = c.Get()) containers.push_back(&o->GetTransform());
    item->SetToInventoryCont(containers);
    // Compares pointers: an update that ends on the same item hangs it again but doesn't call
    // OnInventoryChanged.
    if (item != previous) OnInventoryChanged();
}

}  // namespace Ostrivale::Game
