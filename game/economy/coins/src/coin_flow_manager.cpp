/*
 * Sends a stream of pooled coins between two transforms while a flow is on. Signals only store or
 * clear the request; Tick does the launching, one coin each time the gathered time exceeds a
 * quarter of the flight time. The ends are held so that they can vanish under a running flow, and
 * are looked up again at each launch.
 */
#include "game/coins/coin_flow_manager.h"

#include "game/coins/coin_flow_item.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "wexmoorly/utils/scene_container_manager.h"

namespace Ostrivale::Game {

CoinFlowManager::CoinFlowManager(const CoinSpawnerSettings& coinSpawnerSettings, platform::SignalBus& signalBus,
                                 platform::Engine& engine)
    : _coinSpawnerSettings(coinSpawnerSettings), _signalBus(signalBus), _engine(engine) {}

void CoinFlowManager::Initialize() {
    platform::SceneObject& container = Wexmoorly::Utils::SceneContainerManager::Instance(_engine).GetContainer("CoinFlow").Object();
    // The pool is filled before the subscriptions, so a request finds its coins ready.
    _coins.Fill(_engine, _coinSpawnerSettings.CoinFlowItemTemplate.Name, container, PoolSize);
    _connections += _signalBus.Subscribe<RequestToRunFlowSignal>(
        [this](const RequestToRunFlowSignal& s) { RunFlow(s.StartPos.Get(), s.EndPos.Get(), s.Time); });
    _connections += _signalBus.Subscribe<RequestToStopFlowSignal>([this] { StopFlow(); });
}

void CoinFlowManager::RunFlow(platform::Transform* startPos, platform::Transform* endPos, float time) {
    _isRun = true;
    _startPos = startPos;
    _endPos = endPos;
    _time = time;
}

void CoinFlowManager::StopFlow() { _isRun = false; }

void CoinFlowManager::Tick() {
    if (!_isRun) return;
    // With a flight time of 1 s and frames of 0.1 s, _dt grows to 0.3 in three ticks and the
    // fourth launches, as 0.3 > 0.25. The launching tick adds no time of its own.
    if (_dt > _time * 0.25f) {
        platform::Transform* start = _startPos.Get();
        platform::Transform* end = _endPos.Get();
        // Ends destroyed under a running flow (the zone or the hero gone): nothing to fly between.
        if (start && end) {
            if (CoinFlowItem* item = _coins.TakeComponent<CoinFlowItem>([&](platform::SceneObject& o) {
                    if (auto* i = o.GetComponent<CoinFlowItem>()) i->Prepare(*start);
                }))
                item->Fly(*start, *end, _time, _signalBus);
        }
        // Reset even if no coin flew, be it for a missing end or an empty pool, so the next try
        // waits a full interval.
        _dt = 0.0f;
    } else {
        _dt += _engine.GetTime().deltaTime;
    }
}

int CoinFlowManager::ItemsInFlight() const { return static_cast<int>(_coins.Size() - _coins.FreeCount()); }

}  // namespace Ostrivale::Game
