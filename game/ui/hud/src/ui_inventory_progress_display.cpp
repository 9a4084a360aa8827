/*
 * Shows the shovel and detector levels as text and rewrites both whenever either one changes.
 * Inject does the whole setup by calling PostInitialize, so no Start is involved.
 */
#include "game/ui/ui_inventory_progress_display.h"

#include <string>

namespace Ostrivale::Game::UI {

void UIInventoryProgressDisplay::Inject(StorageData::InventoryProgress& inventoryProgress) {
    _inventoryProgress = &inventoryProgress;
    PostInitialize();
}

void UIInventoryProgressDisplay::PostInitialize() {
    // PostInitialize dereferences the pointer at once, so Inject has to store it first.
    _connections += _inventoryProgress->OnShovelProgressChanged.Subscribe([this] { updateData(); });
    _connections += _inventoryProgress->OnDetectorProgressChanged.Subscribe([this] { updateData(); });
    updateData();
}

void UIInventoryProgressDisplay::updateData() {
    // Stored levels count from 0 and the player sees them from 1: level 0 reads "lvl.1".
    if (auto* t = _shovelLevelTxt.Get()) t->SetText("lvl." + std::to_string(_inventoryProgress->ShovelLevel() + 1));
    if (auto* t = _detectorLevelTxt.Get()) t->SetText("lvl." + std::to_string(_inventoryProgress->DetectorLevel() + 1));
}

}  // namespace Ostrivale::Game::UI
