#pragma once
// Spawns the scene's hero once and hands it out as the current hero.
#include "game/hero/hero_facade.h"
#include "platform/di/hooks.h"
#include "platform/scene/weak.h"
#include "wexmoorly/interfaces/current.h"

namespace Ostrivale::Game {

// The hero is made when the scene initialises and dropped when it is disposed; until
// then, and afterwards, there is no current hero.
class HeroManager final : public platform::di::IInitializable,
                          public platform::di::IDisposable,
                          public Wexmoorly::Interfaces::ICurrent<HeroFacade> {
public:
    explicit HeroManager(HeroFacade::Factory& heroFactory) : _heroFactory(heroFactory) {}

    void Initialize() override { _current = _heroFactory.Create(); }
    void Dispose() override { _current.Reset(); }
    HeroFacade* Current() const override { return _current.Get(); }

private:
    HeroFacade::Factory& _heroFactory;
    // Weak: a hero destroyed before the scene goes leaves no current hero, not a dangling one.
    platform::Weak<HeroFacade> _current;
};

}  // namespace Ostrivale::Game
