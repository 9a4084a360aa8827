#pragma once
// A stall of the island: its kind, its zone and, while locked, its pay-in zone.
#include "game/balance/balance_economy.h"
#include "game/progress/currency_progress.h"
#include "game/progress/island_progress.h"
#include "game/settings/common_settings.h"
#include "game/settings/gem_settings.h"
#include "platform/scene/component.h"
#include "platform/signals/signal_bus.h"
#include "wexmoorly/interfaces/current.h"

namespace Ostrivale::Game {

class HeroFacade;

class Stall final : public platform::Component {
public:
    // Makes a stall of a kind from the stall settings' template and wires it to its saved
    // record; completed with the stalls.
    class Factory {
    public:
        Factory(const StallSettings& stallSettings, platform::SignalBus& signalBus,
                StorageData::IslandProgress& islandProgress, StorageData::CurrencyProgressCont& currencyProgressCont,
                const BalanceEconomy& balanceEconomy, const Settings::GemSettings& gemSettings,
                Wexmoorly::Interfaces::ICurrent<HeroFacade>& heroFacade)
            : _stallSettings(stallSettings),
              _signalBus(signalBus),
              _islandProgress(islandProgress),
              _currencyProgressCont(currencyProgressCont),
              _balanceEconomy(balanceEconomy),
              _gemSettings(gemSettings),
              _heroFacade(heroFacade) {}

    private:
        const StallSettings& _stallSettings;
        platform::SignalBus& _signalBus;
        StorageData::IslandProgress& _islandProgress;
        StorageData::CurrencyProgressCont& _currencyProgressCont;
        const BalanceEconomy& _balanceEconomy;
        const Settings::GemSettings& _gemSettings;
        Wexmoorly::Interfaces::ICurrent<HeroFacade>& _heroFacade;
    };
};

}  // namespace Ostrivale::Game
