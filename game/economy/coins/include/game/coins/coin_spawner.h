#pragma once
// Launches pooled coins carrying a value; the hero collects them into the currencies.
#include "game/balance/balance_economy.h"
#include "game/progress/currency_progress.h"
#include "game/progress/island_progress.h"
#include "game/settings/common_settings.h"
#include "platform/di/hooks.h"
#include "platform/signals/signal_bus.h"

namespace Ostrivale::Game {

// The pool of 200 coins and the launches are completed with the coins.
class CoinSpawner final : public platform::di::IInitializable {
public:
    CoinSpawner(const CoinSpawnerSettings& coinSpawnerSettings, platform::SignalBus& signalBus,
                StorageData::CurrencyProgressCont& currencyProgressCont, const BalanceEconomy& balanceEconomy,
                StorageData::IslandProgress& islandProgress)
        : _coinSpawnerSettings(coinSpawnerSettings),
          _signalBus(signalBus),
          _currencyProgressCont(currencyProgressCont),
          _balanceEconomy(balanceEconomy),
          _islandProgress(islandProgress) {}

    void Initialize() override {}

private:
    const CoinSpawnerSettings& _coinSpawnerSettings;
    platform::SignalBus& _signalBus;
    StorageData::CurrencyProgressCont& _currencyProgressCont;
    const BalanceEconomy& _balanceEconomy;
    StorageData::IslandProgress& _islandProgress;
};

}  // namespace Ostrivale::Game
