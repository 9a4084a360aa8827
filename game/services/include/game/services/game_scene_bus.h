#pragma once
// The game scene's signal bus, for project-wide services that act on the scene while one is
// up (the console's booster commands). The game scene's container sets it for its own life.
#include "platform/signals/signal_bus.h"

namespace Ostrivale::Game::Other {

// Project-scoped: the current game scene's bus, or none between game scenes.
class GameSceneBus {
public:
    platform::SignalBus* Get() const { return _bus; }

private:
    friend class GameSceneBusScope;
    platform::SignalBus* _bus = nullptr;
};

// Scene-scoped: names its scene's bus as the current one until the scene's container goes.
// A scene that follows sets its own first, so only the holder's own bus is cleared.
class GameSceneBusScope {
public:
    GameSceneBusScope(GameSceneBus& holder, platform::SignalBus& sceneBus) : _holder(holder), _sceneBus(sceneBus) {
        _holder._bus = &_sceneBus;
    }
    ~GameSceneBusScope() {
        if (_holder._bus == &_sceneBus) _holder._bus = nullptr;
    }
    GameSceneBusScope(const GameSceneBusScope&) = delete;
    GameSceneBusScope& operator=(const GameSceneBusScope&) = delete;

private:
    GameSceneBus& _holder;
    platform::SignalBus& _sceneBus;
};

}  // namespace Ostrivale::Game::Other
