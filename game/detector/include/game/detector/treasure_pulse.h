#pragma once
// The detector's rings: a pulse is one ring spreading and fading on the ground around the
// hero; the pulsator sends them out, more often the closer the treasure, none while the
// closeness is below one half.
#include "platform/effects/projector.h"
#include "platform/math/types.h"
#include "platform/mesh/animation_curve.h"
#include "platform/pool/object_pool.h"
#include "platform/runtime/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/weak.h"
#include "platform/signals/signal_bus.h"

#include <string>

namespace platform {
class Engine;
class Templates;
}

namespace Ostrivale::Game::Inventory {

class TreasurePulse final : public platform::Component {
public:
    static constexpr const char* TemplateName = "TreasurePulse";

    // Template data: run progress (0..1) to size progress.
    void SetSizeCurve(platform::AnimationCurve curve) { _crvSize = std::move(curve); }
    // Takes a material of its own for its projector.
    void Awake() override;
    // Spreads from nothing to `size` while fading out over `time`, then switches itself off.
    void Run(platform::Color color, float size, float time);
    void Stop();
    bool IsRun() const { return _isRun; }
    // Switched off any other way, it is stopped as well.
    void OnDisable() override { _isRun = false; }

    platform::Projector* GetProjector() const { return _projector.Get(); }

private:
    platform::Routine doRun(platform::Color color, float size, float time);

    platform::AnimationCurve _crvSize = platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    platform::Weak<platform::Projector> _projector;
    bool _isRun = false;
};

class TreasurePulsator final : public platform::Component {
public:
    static constexpr int PulseCount = 20;
    static constexpr float PulseTime = 0.5f;
    static constexpr float PulseSize = 0.7f;
    static constexpr float PulseDelayMinValue = 1.0f;  // seconds between rings at curve value 0
    static constexpr float PulseDelayMaxValue = 0.1f;  // ... and at curve value 1
    static constexpr float EmitFrom = 0.5f;

    void Inject(platform::SignalBus& signalBus, platform::Engine& engine);
    // Template data: closeness to the blend between the two delays.
    void SetPulseSpeedCurve(platform::AnimationCurve curve) { _crvPulseSpeed = std::move(curve); }
    // Fills its pool of rings, under itself so they follow the hero.
    void Awake() override;

    void SetActive(bool active);
    void SetPulsatorValue01(float k01);

    float PulseDelay() const { return _pulseDelay; }
    std::size_t RunningPulses() const;

private:
    platform::Routine doUpdatePulses();

    platform::SignalBus* _signalBus = nullptr;
    platform::Engine* _engine = nullptr;
    platform::AnimationCurve _crvPulseSpeed = platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    platform::ObjectPool _pulses;
    platform::Color _pulseColor{1.0f, 1.0f, 1.0f, 1.0f};
    float _pulseDelay = 0.3f;
    float _detectingValue01 = 0.0f;
};

// The ring template the pulsator's pool is filled from.
void RegisterTreasurePulseTemplate(platform::Templates& templates);

}  // namespace Ostrivale::Game::Inventory
