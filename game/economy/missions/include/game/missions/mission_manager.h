#pragma once
// Runs the current island's missions: one executor per mission record, restored from and
// written back to the island's saved missions, rewards paid into the General currency.
#include "game/balance/balance_economy.h"
#include "game/island/island_settings.h"
#include "game/progress/currency_progress.h"
#include "game/progress/island_progress.h"
#include "platform/di/hooks.h"
#include "platform/signals/signal_bus.h"

namespace Ostrivale::Game {

// The executors are completed with the missions.
class MissionManager final : public platform::di::IInitializable {
public:
    MissionManager(StorageData::IslandProgress& islandProgress, StorageData::CurrencyProgressCont& currencyProgressCont,
                   platform::SignalBus& signalBus, const BalanceEconomy& balanceEconomy,
                   const IslandSettingsCollection& islandSettingsCollection)
        : _islandProgress(islandProgress),
          _currencyProgressCont(currencyProgressCont),
          _signalBus(signalBus),
          _balanceEconomy(balanceEconomy),
          _islandSettingsCollection(islandSettingsCollection) {}

    void Initialize() override {}

private:
    StorageData::IslandProgress& _islandProgress;
    StorageData::CurrencyProgressCont& _currencyProgressCont;
    platform::SignalBus& _signalBus;
    const BalanceEconomy& _balanceEconomy;
    const IslandSettingsCollection& _islandSettingsCollection;
};

}  // namespace Ostrivale::Game
