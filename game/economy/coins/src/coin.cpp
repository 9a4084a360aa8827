/*
 * Carries a coin through one launch, from the pool to the balance, and leaves it ready for the
 * next. Prepare restores the look, size and colliders while the coin is inactive, Launch then
 * needs it active to throw it, and a delayed call opens it for pick-up. The hero's signal switches
 * it from physics to a short tween, whose end hides the coin and pays its value. The collecting
 * flag and the value are shared by these steps, and the coin listens for the signal only while it
 * is enabled.
 */
#include "game/coins/coin.h"

#include "game/settings/game_enums.h"
#include "game/signals/project_signals.h"
#include "game/signals/scene_signals.h"
#include "platform/mesh/mesh_renderer.h"
#include "platform/motion/ease.h"
#include "platform/motion/tweens.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "wexmoorly/utils/behaviour_ext.h"

#include <glm/geometric.hpp>

namespace Ostrivale::Game {

using namespace Signals;

void Coin::Inject(platform::SignalBus& signalBus, StorageData::CurrencyProgressCont& currencyProgressCont,
                  platform::Tweens& tweens) {
    _signalBus = &signalBus;
    _currencyProgressCont = &currencyProgressCont;
    _tweens = &tweens;
}

void Coin::SetTemplateParts(platform::SceneObject* internalCollider, platform::Collider* mainCollider,
                            platform::MaterialPtr shineMat, platform::MeshRenderer* meshRenderer,
                            platform::Transform* scaleRoot) {
    _internalCollider = internalCollider;
    _mainCollider = mainCollider;
    _shineMat = std::move(shineMat);
    _meshRenderer = meshRenderer;
    _scaleRoot = scaleRoot;
}

void Coin::Awake() {
    _rigidbody = GetComponent<platform::RigidBody>();
    // The normal material is remembered here because collecting swaps it for the shining one.
    // Without a renderer at this point it stays empty, and Prepare then leaves the look alone.
    if (platform::MeshRenderer* renderer = _meshRenderer.Get()) _startMat = renderer->SharedMaterial();
}

bool Coin::IsRun() const { return Object().ActiveSelf(); }

// Undoes what the previous collection left behind: shining material, shrunken scale and disabled
// solid collider. The pick-up trigger is closed again here, and Launch reopens it after its delay.
void Coin::Prepare(const platform::Vector3& startPos, double value) {
    if (platform::MeshRenderer* renderer = _meshRenderer.Get(); renderer && _startMat) renderer->SetSharedMaterial(_startMat);
    if (platform::Transform* scale = _scaleRoot.Get()) scale->SetLocalScale({1.0f, 1.0f, 1.0f});
    _value = value;
    _collecting = false;
    GetTransform().SetPosition(startPos);
    if (platform::SceneObject* pickUp = _internalCollider.Get()) pickUp->SetActive(false);
    if (platform::Collider* main = _mainCollider.Get()) main->SetEnabled(true);
}

void Coin::Launch(const platform::Vector3& direction, float force) {
    if (_rigidbody) {
        // A collected coin was left kinematic, and a kinematic body would not respond to the
        // impulse, so this comes first.
        _rigidbody->SetKinematic(false);
        _rigidbody->SetVelocity({0.0f, 0.0f, 0.0f});
        _rigidbody->SetAngularVelocity({0.0f, 0.0f, 0.0f});
        const float length = glm::length(direction);
        // Dividing by the length makes the force alone set the strength: direction (0, 3, 4) with
        // force 10 gives an impulse of (0, 6, 8). A zero direction has no unit vector, so such a
        // coin gets no impulse and simply falls.
        if (length > 0.0f) _rigidbody->AddForce(direction / length * force, platform::ForceMode::Impulse);
    }
    // A coin thrown out of the hero's own reach is not picked up in the frame it appears.
    Wexmoorly::Utils::Extensions::BehaviourExt::InvokeWithDelay(
        *this,
        [this] {
            if (platform::SceneObject* pickUp = _internalCollider.Get()) pickUp->SetActive(true);
        },
        PickUpDelay);
}

void Coin::Hide() { Object().SetActive(false); }

void Coin::OnEnable() {
    // Inject must come before the coin is enabled, or it stays deaf to the hero for that
    // activation. The connection check prevents a double subscription.
    if (!_signalBus || _connections.Size() > 0) return;
    _connections += _signalBus->Subscribe<SignalHeroCollectCoin>(
        [this](const SignalHeroCollectCoin& s) { onHeroCollectCoin(s.CoinCollider.Get(), s.HeroPos); });
}

void Coin::OnDisable() { _connections.Clear(); }

void Coin::OnDestroy() { _connections.Clear(); }

void Coin::onHeroCollectCoin(const platform::SceneObject* detected, platform::Weak<platform::Transform> hero) {
    if (!detected || !Object().ActiveInHierarchy()) return;
    // The sensor reports the collider it touched: the coin itself or its pick-up trigger.
    if (detected != &Object() && !detected->IsDescendantOf(Object())) return;
    // One pick-up per launch: a second report while flying in would pay twice.
    if (_collecting) return;
    _collecting = true;
    if (platform::MeshRenderer* renderer = _meshRenderer.Get(); renderer && _shineMat) renderer->SetSharedMaterial(_shineMat);
    // Physics must let go of the body, or gravity and bounces would work against the positions the
    // tween writes.
    if (_rigidbody) _rigidbody->SetKinematic(true);
    if (platform::Collider* main = _mainCollider.Get()) main->SetEnabled(false);

    // If the hero disappears during the flight, the coin heads for the last position read; if he
    // is already gone now, it shrinks on the spot.
    platform::Vector3 target = hero ? hero->Position() : GetTransform().Position();
    _tweens->Float(0.0f, 1.0f, CollectDuration,
                   [this, hero, target](float k) mutable {
                       if (platform::Transform* h = hero.Get()) target = h->Position();
                       platform::Transform& t = GetTransform();
                       // Blends from the current position, not from the launch point, so each step
                       // covers a share k of what is left and the pull grows quickly. At k = 1 the
                       // coin lies exactly on the target.
                       t.SetPosition(glm::mix(t.Position(), target, k));
                       if (platform::Transform* scale = _scaleRoot.Get()) {
                           // Falls from 1 to 0.2 in step with the eased progress; at k = 0.5 the
                           // scale is 0.6.
                           const float s = 1.0f + (CollectedScale - 1.0f) * k;
                           scale->SetLocalScale({s, s, s});
                       }
                   })
        .SetEase(platform::Ease::InSine)
        .SetOwner(*this)
        .OnComplete([this] { collected(); });
}

void Coin::collected() {
    // The value is copied and the coin's own state reset before any signal goes out. Listeners
    // therefore find the new balance and an idle coin, and one that launches this coin again would
    // not have its new value wiped.
    const double value = _value;
    Hide();
    _collecting = false;
    _value = 0.0;
    StorageData::CurrencyProgress& general = _currencyProgressCont->General();
    general.SetValue(general.Value() + value);
    _signalBus->Fire(SignalHeroCollectedSomething{});
    _signalBus->Fire(SignalCollectedCurrency(CurrencyTag::General, value));
    _signalBus->Fire(Other::SignalHapticLight{});
}

}  // namespace Ostrivale::Game
