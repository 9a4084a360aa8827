#pragma once
// A pooled coin carrying a value: thrown with an impulse, it bounces on the island until
// the hero's coin sensor reports it, then flies into the hero, shrinks and pays its value
// into the coin balance.
//
// States: idle (inactive, in the pool), flying (active, physics on), collecting (active,
// kinematic, tweening to the hero). Collecting ends in idle.
#include "game/progress/currency_progress.h"
#include "platform/math/types.h"
#include "platform/motion/tweens.h"
#include "platform/scene/component.h"
#include "platform/scene/material.h"
#include "platform/scene/weak.h"
#include "platform/signals/connection.h"
#include "platform/signals/signal_bus.h"

namespace platform {
class Collider;
class MeshRenderer;
class RigidBody;
class Tweens;
}  // namespace platform

namespace Ostrivale::Game {

class Coin final : public platform::Component {
public:
    static constexpr float PickUpDelay = 0.1f;      // the pick-up trigger is off this long after a launch
    static constexpr float CollectDuration = 0.25f;  // flight into the hero
    static constexpr float CollectedScale = 0.2f;

    void Inject(platform::SignalBus& signalBus, StorageData::CurrencyProgressCont& currencyProgressCont,
                platform::Tweens& tweens);

    // Template parts: the pick-up trigger the hero's sensor sees (an object below the coin),
    // the solid collider it bounces with, the look while it flies to the hero and the
    // transform that shrinks.
    void SetTemplateParts(platform::SceneObject* internalCollider, platform::Collider* mainCollider,
                          platform::MaterialPtr shineMat, platform::MeshRenderer* meshRenderer,
                          platform::Transform* scaleRoot);

    // The look and the value of a launch; runs while the coin is still idle (inactive).
    void Prepare(const platform::Vector3& startPos, double value);
    // Physics of a launch, once the coin is active: still body, then the impulse.
    void Launch(const platform::Vector3& direction, float force);
    void Hide();

    bool IsRun() const;
    bool IsCollecting() const { return _collecting; }
    double Value() const { return _value; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void onHeroCollectCoin(const platform::SceneObject* detected, platform::Weak<platform::Transform> hero);
    void collected();

    platform::Weak<platform::SceneObject> _internalCollider;
    platform::Weak<platform::Collider> _mainCollider;
    platform::MaterialPtr _shineMat;
    platform::Weak<platform::MeshRenderer> _meshRenderer;
    platform::Weak<platform::Transform> _scaleRoot;

    platform::RigidBody* _rigidbody = nullptr;
    platform::SignalBus* _signalBus = nullptr;
    StorageData::CurrencyProgressCont* _currencyProgressCont = nullptr;
    platform::Tweens* _tweens = nullptr;
    platform::MaterialPtr _startMat;

    double _value = 0.0;
    bool _collecting = false;
    platform::Connections _connections;
};

}  // namespace Ostrivale::Game
