/*
 * Keeps a hidden model of every tool, sorted by type and model index, and shows at most one as the
 * current tool. SetCurrent and ResetCurrent build the pool on first use, then put the old item
 * away before anything else. Items and the pool object are held weakly, so each lookup allows for
 * one that is gone.
 */
#include "game/inventory/inventory_manager.h"

#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"

namespace Ostrivale::Game::Inventory {

void InventoryManager::Initialize() {
    if (_initialized) return;
    _initialized = true;
    platform::Scene* scene = _engine.ActiveScene();
    if (!scene) return;
    _cont = &scene->CreateObject("InventoryCont");
    // LastIndex is itself a valid row, hence the <=: a last index of 4 makes five models, 0 to 4.
    for (int i = 0; i <= _shovelDataCollection.LastIndex(); ++i) addItem(InventoryType::Shovel, i, _shovelFactory.Create(i));
    for (int i = 0; i <= _treasureDetectorDataCollection.LastIndex(); ++i)
        addItem(InventoryType::Detector, i, _detectorFactory.Create(i));
    addItem(InventoryType::Shovel, SuperInventoryIndex,
            _shovelFactory.Create(_shovelDataCollection.GetSuperShovelData(), SuperInventoryIndex));
    addItem(InventoryType::Detector, SuperInventoryIndex,
            _detectorFactory.Create(_treasureDetectorDataCollection.GetSuperDetectorData()));
}

void InventoryManager::addItem(InventoryType type, int index, InventoryItem* item) {
    // Taken before the null check, so the type gets its entry even when no model could be made.
    auto& models = _inventoryPool[type];
    if (!item) return;
    if (platform::SceneObject* cont = _cont.Get()) item->Object().SetParent(cont, false);
    item->Deactivate();
    models[index] = item;
}

void InventoryManager::putAway(InventoryItem& item) {
    item.Deactivate();
    // The parts go directly under the pool object, out of the hand, so destroying the hand no
    // longer takes them along.
    if (platform::Transform* cont = Cont()) item.SetToInventoryCont(*cont);
}

void InventoryManager::SetCurrent(InventoryType type, int level) {
    Initialize();
    const auto& settings = _balanceGameValue.BalanceGameValuesSettings();
    const int step = type == InventoryType::Detector ? settings.DetectorLevelsPerAid : settings.ShovelLevelsPerGround;
    // With 3 levels per model, level 7 gives index 2. A step of zero or less counts as 1, which
    // also avoids dividing by zero.
    int modelIndex = level / (step > 0 ? step : 1);
    if (InventoryItem* current = _current.Get()) putAway(*current);
    _current.Reset();
    auto& models = _inventoryPool[type];
    auto it = models.find(modelIndex);
    if (it == models.end() || !it->second) {
        // A level past the last model: the largest index, the super model.
        it = models.end();
        // Walks down from the largest index to the first model still alive. Level 10000 at step 5
        // looks for 2000, finds none and ends at 10000, the super model.
        for (auto r = models.rbegin(); r != models.rend(); ++r)
            if (r->second) {
                // base() points one past the element the reverse iterator stands on, so step back
                // to get the same element.
                it = std::prev(r.base());
                break;
            }
    }
    // No living model of this type: the old item is already away and the hand stays empty.
    if (it == models.end()) return;
    _current = it->second;
    it->second->Activate();
}

void InventoryManager::ResetCurrent() {
    Initialize();
    if (InventoryItem* current = _current.Get()) putAway(*current);
    _current.Reset();
}

InventoryItem* InventoryManager::Item(InventoryType type, int modelIndex) const {
    auto t = _inventoryPool.find(type);
    if (t == _inventoryPool.end()) return nullptr;
    auto it = t->second.find(modelIndex);
    return it == t->second.end() ? nullptr : it->second.Get();
}

platform::Transform* InventoryManager::Cont() const {
    platform::SceneObject* cont = _cont.Get();
    return cont ? &cont->GetTransform() : nullptr;
}

}  // namespace Ostrivale::Game::Inventory
