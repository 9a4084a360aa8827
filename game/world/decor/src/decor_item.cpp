#include "game/decor/decor_item.h"

#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"

namespace Ostrivale::Game {
namespace {

constexpr const char* FadeRoutineName = "doFade";
constexpr const char* ColorProperty = "_Color";

// The tweening default: fast at first, settling gently.
float easeOutQuad(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }

platform::Color lerp(const platform::Color& a, const platform::Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void DecorItem::SetTemplateParts(platform::MeshRenderer* ground, platform::MeshRenderer* decor,
                                 platform::SceneObject* decorCollider) {
    _ground = ground;
    _decor = decor;
    _decorCollider = decorCollider;
}

void DecorItem::initialize(const platform::MaterialPtr& groundMat, platform::SignalBus& signalBus) {
    _signalBus = &signalBus;
    if (auto* ground = _ground.Get(); ground && groundMat) ground->SetSharedMaterial(groundMat);
    if (auto* decor = _decor.Get(); decor && decor->SharedMaterial()) {
        // A copy of its own, so that fading one prop never touches another.
        const platform::MaterialPtr& shared = decor->SharedMaterial();
        decor->SetSharedMaterial(shared->Clone(shared->Name() + " (Instance)"));
        _startColor = decor->SharedMaterial()->GetColor(ColorProperty);
    }
    _connections.Add(signalBus.Subscribe<Signals::SignalDecorOverlapHero>(
        [this](const Signals::SignalDecorOverlapHero& s) { onOverlapHero(s); }));
    _connections.Add(signalBus.Subscribe<Signals::SignalDecorNotOverlapHero>(
        [this](const Signals::SignalDecorNotOverlapHero& s) { onNotOverlapHero(s); }));
}

void DecorItem::onOverlapHero(const Signals::SignalDecorOverlapHero& signal) {
    if (!signal.DecorCollider || signal.DecorCollider != _decorCollider.Get()) return;
    fadeTo({_startColor.r, _startColor.g, _startColor.b, FadedAlpha});
}

void DecorItem::onNotOverlapHero(const Signals::SignalDecorNotOverlapHero& signal) {
    if (!signal.DecorCollider || signal.DecorCollider != _decorCollider.Get()) return;
    fadeTo(_startColor);
}

void DecorItem::fadeTo(platform::Color target) {
    StopRoutine(FadeRoutineName);
    if (!_decor || !_decor->SharedMaterial()) return;
    StartRoutine(FadeRoutineName, doFade(target));
}

platform::Routine DecorItem::doFade(platform::Color target) {
    const platform::MaterialPtr material = _decor->SharedMaterial();
    const platform::Color from = material->GetColor(ColorProperty);
    float elapsed = 0.0f;
    while (elapsed < FadeSeconds) {
        co_await platform::WaitFrame();
        elapsed += GetEngine().GetTime().deltaTime;
        material->SetColor(ColorProperty, elapsed >= FadeSeconds ? target : lerp(from, target, easeOutQuad(elapsed / FadeSeconds)));
    }
}

}  // namespace Ostrivale::Game
