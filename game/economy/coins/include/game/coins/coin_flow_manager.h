#pragma once
// The decorative stream of coins from the hero into an unlock zone while it is paid.
#include "game/settings/common_settings.h"
#include "game/signals/scene_signals.h"
#include "platform/di/hooks.h"
#include "platform/signals/signal_bus.h"

namespace Ostrivale::Game {

// The pool of 30 items and the stream are completed with the coin flow.
class CoinFlowManager final : public platform::di::IInitializable, public platform::di::ITickable {
public:
    using RequestToRunFlowSignal = CoinFlowRequestToRunFlowSignal;
    using RequestToStopFlowSignal = CoinFlowRequestToStopFlowSignal;

    CoinFlowManager(const CoinSpawnerSettings& coinSpawnerSettings, platform::SignalBus& signalBus)
        : _coinSpawnerSettings(coinSpawnerSettings), _signalBus(signalBus) {}

    void Initialize() override {}
    void Tick() override {}

private:
    const CoinSpawnerSettings& _coinSpawnerSettings;
    platform::SignalBus& _signalBus;
};

}  // namespace Ostrivale::Game
