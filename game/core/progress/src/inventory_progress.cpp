/*
 * Sets the shovel, detector and backpack levels. Each setter stores before firing its own event,
 * so the new level is in place when handlers run.
 */
#include "game/progress/inventory_progress.h"

namespace Ostrivale::Game::StorageData {

void InventoryProgress::SetShovelLevel(int level) {
    _shovelLevel = level;
    OnShovelProgressChanged.Invoke();
}

void InventoryProgress::SetDetectorLevel(int level) {
    _detectorLevel = level;
    OnDetectorProgressChanged.Invoke();
}

void InventoryProgress::SetBackpackLevel(int level) {
    _backpackLevel = level;
    OnBackpackLevelChanged.Invoke();
}

}  // namespace Ostrivale::Game::StorageData
