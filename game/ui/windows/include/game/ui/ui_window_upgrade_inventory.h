#pragma once
// The shop of the hero's tools: one row each for shovel, detector and backpack.
#include "game/balance/balance_economy.h"
#include "game/balance/balance_game_value.h"
#include "game/progress/currency_progress.h"
#include "game/progress/inventory_progress.h"
#include "game/progress/island_progress.h"
#include "game/ui/window_base.h"
#include "platform/signals/signal_bus.h"

namespace Ostrivale::Game::UI {

class UiWindowUpgradeInventory final : public WindowBase {
public:
    // Built by the scene's window observer for each request.
    struct Data {
        const ::Ostrivale::Game::BalanceEconomy* BalanceEconomy = nullptr;
        const ::Ostrivale::Game::BalanceGameValue* BalanceGameValue = nullptr;
        StorageData::InventoryProgress* InventoryProgress = nullptr;
        StorageData::CurrencyProgressCont* CurrencyProgressCont = nullptr;
        StorageData::IslandProgress* IslandProgress = nullptr;   // carried, not read
        platform::SignalBus* SignalBus = nullptr;
    };
};

}  // namespace Ostrivale::Game::UI
