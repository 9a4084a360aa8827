/*
 * Gives one decor prop its ground and tree materials and fades the tree while the hero overlaps
 * it. The template supplies the renderers and the sensor object, Awake prepares the materials and
 * subscribes, and both signal handlers end in fadeTo. Inject has to come before Awake, which uses
 * the signal bus at once.
 */
#include "game/decor/decor_item.h"

#include "platform/runtime/log.h"
#include "platform/scene/scene_object.h"

namespace Ostrivale::Game {
namespace {
constexpr const char* ColorProperty = "_Color";
}  // namespace

void DecorItem::SetTemplateParts(platform::MeshRenderer* ground, platform::MeshRenderer* decor,
                                 platform::SceneObject* decorCollider) {
    _ground = ground;
    _decor = decor;
    _decorCollider = decorCollider;
}

void DecorItem::Inject(platform::SignalBus& signalBus, platform::Tweens& tweens) {
    _signalBus = &signalBus;
    _tweens = &tweens;
}

void DecorItem::Awake() {
    if (auto* ground = _ground.Get(); ground && _groundMaterial) ground->SetSharedMaterial(_groundMaterial);
    if (auto* decor = _decor.Get(); decor && decor->SharedMaterial()) {
        // A copy of its own, so that fading one prop never touches another.
        const platform::MaterialPtr& shared = decor->SharedMaterial();
        decor->SetSharedMaterial(shared->Clone(shared->Name() + " (Instance)"));
        // Read once, before any fade has touched the copy; both handlers build their targets from
        // it, so repeated fades cannot drift.
        _startColor = decor->SharedMaterial()->GetColor(ColorProperty);
    }
    _connections.Add(_signalBus->Subscribe<Signals::SignalDecorOverlapHero>(
        [this](const Signals::SignalDecorOverlapHero& s) { onOverlapHero(s); }));
    _connections.Add(_signalBus->Subscribe<Signals::SignalDecorNotOverlapHero>(
        [this](const Signals::SignalDecorNotOverlapHero& s) { onNotOverlapHero(s); }));
}

void DecorItem::onOverlapHero(const Signals::SignalDecorOverlapHero& signal) {
    // Every subscribed prop gets the signal and picks out its own by sensor object. The null test
    // comes first so that a signal without a collider cannot match a prop whose own sensor
    // reference is empty.
    if (!signal.DecorCollider || signal.DecorCollider != _decorCollider) return;
    fadeTo({_startColor.r, _startColor.g, _startColor.b, FadedAlpha});
}

void DecorItem::onNotOverlapHero(const Signals::SignalDecorNotOverlapHero& signal) {
    if (!signal.DecorCollider || signal.DecorCollider != _decorCollider) return;
    fadeTo(_startColor);
}

void DecorItem::fadeTo(platform::Color target) {
    _fade.Drop();
    platform::MeshRenderer* decor = _decor.Get();
    if (!decor || !decor->SharedMaterial()) return;
    _fade = _tweens->MaterialColor(decor->SharedMaterial(), ColorProperty, target, FadeSeconds);
}

}  // namespace Ostrivale::Game
