#pragma once
// Offers each allowed booster kind on its own timer and buries the first offered one in
// a gem box the hero reaches.
#include "game/boosters/gem_box_manager.h"
#include "game/settings/booster_settings.h"
#include "game/treasures/treasure_position_manager.h"
#include "platform/di/hooks.h"
#include "platform/signals/signal_bus.h"
#include "wexmoorly/interfaces/current.h"

namespace Ostrivale::Game {
class HeroFacade;
}

namespace Ostrivale::Game::Boosters {

// The button pool, the offer timers and the burial are completed with the booster buttons.
class BoosterButtonSpawner final : public platform::di::IInitializable, public platform::di::ITickable {
public:
    BoosterButtonSpawner(const BoosterConfigCollection& boosterConfigCollection, platform::SignalBus& signalBus,
                         Wexmoorly::Interfaces::ICurrent<HeroFacade>& currentHero, GemBoxManager& gemBoxManager,
                         TreasurePositionManager& treasurePositionManager)
        : _boosterConfigCollection(boosterConfigCollection),
          _signalBus(signalBus),
          _currentHero(currentHero),
          _gemBoxManager(gemBoxManager),
          _treasurePositionManager(treasurePositionManager) {}

    void Initialize() override {}
    void Tick() override {}

private:
    const BoosterConfigCollection& _boosterConfigCollection;
    platform::SignalBus& _signalBus;
    Wexmoorly::Interfaces::ICurrent<HeroFacade>& _currentHero;
    GemBoxManager& _gemBoxManager;
    TreasurePositionManager& _treasurePositionManager;
};

}  // namespace Ostrivale::Game::Boosters
