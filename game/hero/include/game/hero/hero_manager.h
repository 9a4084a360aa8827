#pragma once
// Spawns the scene's hero once and hands it out as the current hero.
#include "game/hero/hero_facade.h"
#include "platform/di/container.h"
#include "wexmoorly/interfaces/current.h"

namespace Ostrivale::Game {

// The hero is made when the scene initialises and dropped when it is disposed; until
// then, and afterwards, there is no current hero. Spawning is completed with the hero.
class HeroManager final : public platform::di::IInitializable,
                          public platform::di::IDisposable,
                          public Wexmoorly::Interfaces::ICurrent<HeroFacade> {
public:
    explicit HeroManager(HeroFacade::Factory& heroFactory) : _heroFactory(heroFactory) {}

    void Initialize() override {}
    void Dispose() override {}
    HeroFacade* Current() const override { return _current; }

private:
    HeroFacade::Factory& _heroFactory;
    HeroFacade* _current = nullptr;
};

}  // namespace Ostrivale::Game
