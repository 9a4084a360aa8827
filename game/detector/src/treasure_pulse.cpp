/*
 * Draws rings on the ground and times their release. The pulsator's routine waits until the
 * closeness is high enough, counts out the current delay, takes a ring from the pool, runs it and
 * fires a light haptic signal. Each ring then plays its own routine, growing and fading its
 * projector until it switches itself off. Inject must come before the pulsator's Awake, which
 * fills the pool through the engine pointer.
 */
#include "game/detector/treasure_pulse.h"

#include "game/signals/scene_signals.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"

#include <algorithm>

namespace Ostrivale::Game::Inventory {
namespace {

float lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

void TreasurePulse::Awake() {
    _projector = Object().GetComponent<platform::Projector>();
    // The template hands one shared material to its rings, and doRun writes the fading colour into
    // it. Without a clone, rings in flight together would overwrite each other's alpha.
    if (platform::Projector* p = _projector.Get(); p && p->GetMaterial())
        p->SetMaterial(p->GetMaterial()->Clone(p->GetMaterial()->Name()));
}

void TreasurePulse::Run(platform::Color color, float size, float time) {
    _isRun = true;
    Object().SetActive(true);
    // A run still in progress is dropped first, so two routines never write size and colour to one
    // projector.
    StopRoutine("doRun");
    StartRoutine("doRun", doRun(color, size, time));
}

void TreasurePulse::Stop() {
    Object().SetActive(false);
    _isRun = false;
}

platform::Routine TreasurePulse::doRun(platform::Color color, float size, float time) {
    float t = 0.0f;
    // A time of 0 or less skips the loop, so the division below never sees a zero, and the ring
    // stops at once.
    while (t < time) {
        // With time 0.5 and t 0.25, u is 0.5: a start alpha of 1 has dropped to 0.5, while the
        // size follows the curve's value at 0.5.
        const float u = t / time;
        if (platform::Projector* p = _projector.Get()) {
            p->SetOrthographicSize(lerp(0.0f, size, _crvSize.Evaluate(u)));
            if (p->GetMaterial()) p->GetMaterial()->SetColor("_Color", {color.r, color.g, color.b, lerp(color.a, 0.0f, u)});
        }
        co_await platform::WaitFrame();
        t += Object().GetEngine()->GetTime().deltaTime;
    }
    Stop();
}

void TreasurePulsator::Inject(platform::SignalBus& signalBus, platform::Engine& engine) {
    _signalBus = &signalBus;
    _engine = &engine;
}

void TreasurePulsator::Awake() { _pulses.Fill(*_engine, TreasurePulse::TemplateName, Object(), PulseCount); }

void TreasurePulsator::SetActive(bool active) {
    // Rings already in flight finish on their own.
    StopRoutine("doUpdatePulses");
    if (active) StartRoutine("doUpdatePulses", doUpdatePulses());
}

void TreasurePulsator::SetPulsatorValue01(float k01) {
    _detectingValue01 = k01;
    // The clamp keeps the delay between 0.1 and 1.0 seconds even if the curve overshoots. A curve
    // value of 0.5 gives 1.0 - 0.9 * 0.5 = 0.55 seconds.
    _pulseDelay = lerp(PulseDelayMinValue, PulseDelayMaxValue, std::clamp(_crvPulseSpeed.Evaluate(k01), 0.0f, 1.0f));
}

std::size_t TreasurePulsator::RunningPulses() const { return _pulses.Size() - _pulses.FreeCount(); }

platform::Routine TreasurePulsator::doUpdatePulses() {
    for (;;) {
        while (_detectingValue01 < EmitFrom) co_await platform::WaitFrame();
        float t = 0.0f;
        // The delay is read again each frame, so a hero coming closer shortens a wait that has
        // already begun.
        while (t < _pulseDelay) {
            co_await platform::WaitFrame();
            t += Object().GetEngine()->GetTime().deltaTime;
        }
        // All rings in flight: the next waits for the first to finish.
        TreasurePulse* pulse = nullptr;
        while (!(pulse = _pulses.TakeComponent<TreasurePulse>())) co_await platform::WaitFrame();
        pulse->Run(_pulseColor, PulseSize, PulseTime);
        _signalBus->Fire(Other::SignalHapticLight{});
    }
}

void RegisterTreasurePulseTemplate(platform::Templates& templates) {
    auto material = std::make_shared<platform::Material>("TreasurePulse", "Projector");
    material->SetColor("_Color", {1.0f, 1.0f, 1.0f, 1.0f});
    material->SetFloat("_RingWidth", 0.12f);
    material->SetFloat("_FillAlpha", 0.0f);
    // The captured shared pointer keeps the material alive for as long as the template can still
    // build rings.
    templates.Register(TreasurePulse::TemplateName, [material](platform::SceneObject& root) {
        // Thrown straight down onto the ground from above the hero's feet.
        root.GetTransform().SetLocalPosition({0.0f, 2.0f, 0.0f});
        root.GetTransform().SetLocalRotation(platform::math::FromEuler({90.0f, 0.0f, 0.0f}));
        auto& projector = root.AddComponent<platform::Projector>();
        projector.SetOrthographic(true);
        projector.SetOrthographicSize(0.0f);
        // From 2 units up, the planes cover 1.9 above to 2 below the parent's origin, leaving room
        // for uneven ground.
        projector.SetClipPlanes(0.1f, 4.0f);
        projector.SetMaterial(material);
        root.AddComponent<TreasurePulse>().SetSizeCurve(platform::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f));
    });
}

}  // namespace Ostrivale::Game::Inventory
