#pragma once
// One decorative coin of the stream into an unlock zone: it flies one curved path from the
// hero to the zone, gives a light haptic pulse on landing and hides. It carries no value.
#include "platform/motion/tweens.h"
#include "platform/scene/component.h"
#include "platform/signals/signal_bus.h"

namespace platform {
class Transform;
class Tweens;
}  // namespace platform

namespace Ostrivale::Game {

class CoinFlowItem final : public platform::Component {
public:
    static constexpr float ArcHeight = 1.0f;   // the middle of the path is this far above the straight line
    static constexpr int PathResolution = 10;

    void Inject(platform::Tweens& tweens);

    // The path is read from both transforms now and does not follow them afterwards.
    void Prepare(const platform::Transform& posStart);
    void Fly(const platform::Transform& posStart, const platform::Transform& posEnd, float time, platform::SignalBus& signalBus);
    void Hide();
    bool IsRun() const;

    // Switched off or destroyed by any means: its flight ends without its callbacks.
    void OnDisable() override;

private:
    platform::Tweens* _tweens = nullptr;
    platform::Sequence _seq;
};

}  // namespace Ostrivale::Game
