#pragma once
// The root of the player's saved progress. Its four parts are bound in the project
// container by reference, so the tree never moves: keep it behind a unique_ptr.
#include "game/progress/currency_progress.h"
#include "game/progress/inventory_progress.h"
#include "game/progress/island_current_progress.h"
#include "game/progress/stored_booster_data.h"

namespace Ostrivale::Game::StorageData {

class PlayerProgress {
public:
    PlayerProgress() = default;
    PlayerProgress(const PlayerProgress&) = delete;
    PlayerProgress& operator=(const PlayerProgress&) = delete;

    StorageData::InventoryProgress& InventoryProgress() { return _inventoryProgress; }
    StorageData::IslandCurrentProgress& IslandCurrentProgress() { return _islandCurrentProgress; }
    StorageData::CurrencyProgressCont& CurrencyProgressCont() { return currencyProgressCont; }
    StorageData::StoredBoosterData& StoredBoosterData() { return _storedBoosterData; }

private:
    friend struct SavedLayout;

    StorageData::InventoryProgress _inventoryProgress;
    StorageData::IslandCurrentProgress _islandCurrentProgress;
    // Saved under this name, without the leading underscore.
    StorageData::CurrencyProgressCont currencyProgressCont;
    StorageData::StoredBoosterData _storedBoosterData;
};

}  // namespace Ostrivale::Game::StorageData
