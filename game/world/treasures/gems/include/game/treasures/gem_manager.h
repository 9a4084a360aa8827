#pragma once
// Buries gems in the gem boxes near the digging hero, pops out the uncovered ones and
// counts collected gems into the island's gem progress.
#include "game/balance/balance_economy.h"
#include "game/boosters/booster_manager.h"
#include "game/boosters/gem_box_manager.h"
#include "game/island/island_data.h"
#include "game/progress/island_progress.h"
#include "game/settings/common_settings.h"
#include "game/settings/gem_settings.h"
#include "game/treasures/gem.h"
#include "platform/di/hooks.h"
#include "platform/signals/signal_bus.h"
#include "wexmoorly/interfaces/current.h"

namespace Ostrivale::Game {

// The gem pool and its two loops are completed with the gem manager.
class GemManager final : public platform::di::IInitializable {
public:
    GemManager(Gem::Factory& factory, Wexmoorly::Interfaces::ICurrent<HeroFacade>& currentHero, platform::SignalBus& signalBus,
               StorageData::IslandProgress& islandProgress, const IslandData& islandData,
               const Settings::GemSettings& gemSettings, const BalanceEconomy& balanceEconomy,
               Boosters::IGemBoxContainer& gemBoxContainer, Boosters::BoosterManager& boosterManager,
               const CommonSettings& commonSettings)
        : _factory(factory),
          _currentHero(currentHero),
          _signalBus(signalBus),
          _islandProgress(islandProgress),
          _islandData(islandData),
          _gemSettings(gemSettings),
          _balanceEconomy(balanceEconomy),
          _gemBoxContainer(gemBoxContainer),
          _boosterManager(boosterManager),
          _commonSettings(commonSettings) {}

    void Initialize() override {}

private:
    Gem::Factory& _factory;
    Wexmoorly::Interfaces::ICurrent<HeroFacade>& _currentHero;
    platform::SignalBus& _signalBus;
    StorageData::IslandProgress& _islandProgress;
    const IslandData& _islandData;
    const Settings::GemSettings& _gemSettings;
    const BalanceEconomy& _balanceEconomy;
    Boosters::IGemBoxContainer& _gemBoxContainer;
    Boosters::BoosterManager& _boosterManager;
    const CommonSettings& _commonSettings;
};

}  // namespace Ostrivale::Game
