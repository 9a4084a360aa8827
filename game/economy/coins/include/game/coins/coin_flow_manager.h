#pragma once
// The decorative stream of coins from the hero into an unlock zone while it is paid. While
// a flow runs, an item of the pool of 30 leaves on the first frame that finds more than a
// quarter of the flight time counted since the last one; that frame does not count its own
// step. The count is kept across stops and starts.
//
// Scene bindings it expects: CoinSpawnerSettings, the scene SignalBus and platform::Engine.
#include "game/settings/common_settings.h"
#include "game/signals/scene_signals.h"
#include "platform/di/hooks.h"
#include "platform/pool/object_pool.h"
#include "platform/scene/weak.h"
#include "platform/signals/connection.h"
#include "platform/signals/signal_bus.h"

namespace platform {
class Engine;
class Transform;
}  // namespace platform

namespace Ostrivale::Game {

class CoinFlowManager final : public platform::di::IInitializable, public platform::di::ITickable {
public:
    using RequestToRunFlowSignal = CoinFlowRequestToRunFlowSignal;
    using RequestToStopFlowSignal = CoinFlowRequestToStopFlowSignal;

    static constexpr int PoolSize = 30;

    CoinFlowManager(const CoinSpawnerSettings& coinSpawnerSettings, platform::SignalBus& signalBus, platform::Engine& engine);

    void Initialize() override;
    void Tick() override;

    void RunFlow(platform::Transform* startPos, platform::Transform* endPos, float time);
    void StopFlow();

    bool IsRunning() const { return _isRun; }
    int ItemsInFlight() const;

private:
    const CoinSpawnerSettings& _coinSpawnerSettings;
    platform::SignalBus& _signalBus;
    platform::Engine& _engine;
    platform::ObjectPool _coins;
    platform::Connections _connections;

    bool _isRun = false;
    platform::Weak<platform::Transform> _startPos;
    platform::Weak<platform::Transform> _endPos;
    float _time = 0.0f;
    float _dt = 0.0f;
};

}  // namespace Ostrivale::Game
