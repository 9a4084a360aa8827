/*
 * Flies a coin along a raised curve from start to end, then fires a haptic signal and hides it.
 * Activity of the scene object is the running state: Hide switches it off and IsRun reads it. The
 * tween sequence is dropped before a new flight, on hiding and on disabling, so an old flight
 * can't go on moving a reused coin.
 */
#include "game/coins/coin_flow_item.h"

#include "game/signals/scene_signals.h"
#include "platform/motion/ease.h"
#include "platform/motion/tweens.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

#include <vector>

namespace Ostrivale::Game {

void CoinFlowItem::Inject(platform::Tweens& tweens) { _tweens = &tweens; }

void CoinFlowItem::Prepare(const platform::Transform& posStart) { GetTransform().SetPosition(posStart.Position()); }

void CoinFlowItem::Fly(const platform::Transform& posStart, const platform::Transform& posEnd, float time,
                       platform::SignalBus& signalBus) {
    _seq.Drop();
    const platform::Vector3 start = posStart.Position();
    const platform::Vector3 end = posEnd.Position();
    // The midpoint lifted by ArcHeight: from (0, 0, 0) to (4, 0, 0) the path passes through (2,
    // ArcHeight, 0).
    const platform::Vector3 middle = (start + end) * 0.5f + platform::Vector3{0.0f, ArcHeight, 0.0f};
    GetTransform().SetPosition(start);
    platform::SignalBus* bus = &signalBus;
    _seq = _tweens->NewSequence();
    // Hide comes last because it drops the very sequence these callbacks belong to.
    _seq.Append(_tweens->Path(GetTransform(), {start, middle, end}, time, platform::PathType::CatmullRom, PathResolution)
                    .SetEase(platform::Ease::InSine))
        .AppendCallback([bus] { bus->Fire(Other::SignalHapticLight{}); })
        .AppendCallback([this] { Hide(); });
    _seq.SetOwner(*this);
}

void CoinFlowItem::Hide() {
    Object().SetActive(false);
    _seq.Drop();
    _seq = {};
}

bool CoinFlowItem::IsRun() const { return Object().ActiveSelf(); }

void CoinFlowItem::OnDisable() { _seq.Drop(); }

}  // namespace Ostrivale::Game
