#pragma once
// Places a bridge on every bridge mark of the island, each locked until its island part
// is paid for, and opens it when it is.
#include "game/balance/balance_economy.h"
#include "game/boosters/gem_box_manager.h"
#include "game/island/island_data.h"
#include "game/progress/currency_progress.h"
#include "game/progress/island_progress.h"
#include "game/settings/common_settings.h"
#include "platform/di/hooks.h"
#include "platform/signals/signal_bus.h"
#include "wexmoorly/interfaces/current.h"

namespace Ostrivale::Game {

class HeroFacade;

// The bridges are completed with the bridges and unlock zones.
class IslandBridgeManager final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    IslandBridgeManager(const IslandCommonSettings& islandCommonSettings, const IslandData& islandData,
                        platform::SignalBus& signalBus, StorageData::IslandProgress& islandProgress,
                        StorageData::CurrencyProgressCont& currencyProgressCont, const BalanceEconomy& balanceEconomy,
                        Wexmoorly::Interfaces::ICurrent<HeroFacade>& currentHero, Boosters::GemBoxManager& gemBoxManager)
        : _islandCommonSettings(islandCommonSettings),
          _islandData(islandData),
          _signalBus(signalBus),
          _islandProgress(islandProgress),
          _currencyProgressCont(currencyProgressCont),
          _balanceEconomy(balanceEconomy),
          _currentHero(currentHero),
          _gemBoxManager(gemBoxManager) {}

    void Initialize() override {}
    void Dispose() override {}

private:
    const IslandCommonSettings& _islandCommonSettings;
    const IslandData& _islandData;
    platform::SignalBus& _signalBus;
    StorageData::IslandProgress& _islandProgress;
    StorageData::CurrencyProgressCont& _currencyProgressCont;
    const BalanceEconomy& _balanceEconomy;
    Wexmoorly::Interfaces::ICurrent<HeroFacade>& _currentHero;
    Boosters::GemBoxManager& _gemBoxManager;
};

}  // namespace Ostrivale::Game
