#pragma once
// Components of the two scenes' start-up and the application lifecycle bridge.
#include "platform/runtime/async_operation.h"
#include "platform/scene/component.h"
#include "platform/signals/signal_bus.h"

#include <memory>

namespace Wexmoorly::SDKPack {
class SDKPack;
}

namespace Ostrivale::Game::StartLoad {

// In the loading scene: shows the loading screen, waits for the advertising-identifier
// answer when one is needed, then loads "Game" asynchronously.
class StartSetup final : public platform::Component {
public:
    void Inject(platform::SignalBus& signalBus, Wexmoorly::SDKPack::SDKPack& sdkPack);
    void Awake() override;

private:
    void loadGameScene();

    platform::SignalBus* _signalBus = nullptr;
    Wexmoorly::SDKPack::SDKPack* _sdkPack = nullptr;
    platform::Connection _permissionAnswer;
    platform::Connection _loadObserver;   // ends with this component
    bool _loadStarted = false;
};

// In the game scene: reports the scene ready one frame after it started.
class SceneLoadTrigger final : public platform::Component {
public:
    void Inject(platform::SignalBus& signalBus) { _signalBus = &signalBus; }
    void Start() override;

private:
    platform::SignalBus* _signalBus = nullptr;
};

}  // namespace Ostrivale::Game::StartLoad

namespace Ostrivale::Game {

// Turns the application's quit and pause into signals on the project bus.
class ApplicationEventTranslateToSignals final : public platform::Component {
public:
    void Inject(platform::SignalBus& signalBus) { _signalBus = &signalBus; }
    void OnApplicationQuit() override;
    void OnApplicationPause(bool pauseStatus) override;

private:
    platform::SignalBus* _signalBus = nullptr;
};

}  // namespace Ostrivale::Game
