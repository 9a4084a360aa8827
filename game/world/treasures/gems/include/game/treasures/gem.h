#pragma once
// A gem: buried in a gem box, popped out once the ground around it is dug away, then
// flown into the hero's backpack.
#include "game/boosters/booster_manager.h"
#include "game/settings/common_settings.h"
#include "game/settings/gem_settings.h"
#include "platform/scene/component.h"
#include "platform/signals/signal_bus.h"
#include "wexmoorly/interfaces/current.h"

namespace Ostrivale::Game {

class HeroFacade;

class Gem final : public platform::Component {
public:
    // Makes a gem of a level from the gem settings' template; completed with the gems.
    class Factory {
    public:
        Factory(const Settings::GemSettings& gemSettings, Wexmoorly::Interfaces::ICurrent<HeroFacade>& currentHero,
                platform::SignalBus& signalBus, Boosters::BoosterManager& boosterManager,
                const PhysicsSettings& physicsSettings)
            : _gemSettings(gemSettings),
              _currentHero(currentHero),
              _signalBus(signalBus),
              _boosterManager(boosterManager),
              _physicsSettings(physicsSettings) {}

    private:
        const Settings::GemSettings& _gemSettings;
        Wexmoorly::Interfaces::ICurrent<HeroFacade>& _currentHero;
        platform::SignalBus& _signalBus;
        Boosters::BoosterManager& _boosterManager;
        const PhysicsSettings& _physicsSettings;
    };
};

}  // namespace Ostrivale::Game
