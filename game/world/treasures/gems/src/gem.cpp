/*
 * Takes one gem through burial, popping out, lying loose and flight into the hero's backpack.
 * Activate buries it, and the two Update methods move it on when their conditions hold. Changes of
 * state go through setState, which brings the body, collider, material, timer and flight in line
 * with the new state. A completed flight puts the gem back in the pool and fires
 * SignalCollectedGems; a flight cut short fires nothing. Inject and SetTemplateParts supply what
 * these steps work on, so they have to come before the first burial.
 */
#include "game/treasures/gem.h"

#include "game/hero/hero_facade.h"
#include "game/signals/scene_signals.h"
#include "game/treasures/gem_rules.h"
#include "platform/mesh/asset_registry.h"
#include "platform/mesh/mesh_renderer.h"
#include "platform/motion/timers.h"
#include "platform/motion/tweens.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/sensor.h"
#include "platform/runtime/log.h"
#include "platform/runtime/random.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "wexmoorly/math/cubic_bezier_curve.h"

namespace Ostrivale::Game {

void Gem::Inject(Wexmoorly::Interfaces::ICurrent<HeroFacade>& currentHero, platform::SignalBus& signalBus,
                 Boosters::BoosterManager& boosterManager, const PhysicsSettings& physicsSettings,
                 platform::PhysicsWorld& physics, platform::Tweens& tweens, platform::Timers& timers,
                 platform::RandomSource& random) {
    _currentHero = &currentHero;
    _signalBus = &signalBus;
    _boosterManager = &boosterManager;
    _physicsSettings = &physicsSettings;
    _physics = &physics;
    _tweens = &tweens;
    _timers = &timers;
    _random = &random;
}

void Gem::SetTemplateParts(platform::RangeSensor* groundSensor, platform::RigidBody* rigidbody,
                           platform::SphereCollider* collider, platform::MeshRenderer* meshRenderer,
                           platform::Transform* root) {
    _groundSensor = groundSensor;
    _rigidbody = rigidbody;
    _collider = collider;
    _meshRenderer = meshRenderer;
    _root = root;
}

void Gem::initialize(int level, float size, platform::MaterialPtr matUnderGround, platform::MaterialPtr matDugOut) {
    Level = level;
    _made = true;
    _matUnderGround = std::move(matUnderGround);
    _matDugOut = std::move(matDugOut);
    _gemSize = size;
    // The sensor reaches as far as the gem's own radius: 0.1 for a size of 0.2. The ground counts
    // as dug away once nothing is left within that reach.
    if (auto* sensor = _groundSensor.Get()) sensor->SetRange(size * 0.5f);
    if (auto* collider = _collider.Get()) {
        collider->SetRadius(size * 0.5f);
        collider->SetTrigger(false);
    }
    if (auto* root = _root.Get()) root->SetLocalScale(platform::Vector3(size));
    // Also deactivates the object, so a freshly made gem stays hidden until Activate.
    setState(GemState::InPool);
}

void Gem::Activate(const platform::Vector3& worldPosition) {
    _startDiggingFlag = false;
    _startWorldPosition = worldPosition;
    GetTransform().SetPosition(worldPosition);
    if (_random) {
        // A point inside the unit sphere, by rejection, as Euler angles of up to 90 degrees.
        platform::Vector3 p;
        // The sphere fills about 52 percent of the cube the draws come from, so this takes about
        // two rounds on average.
        do {
            p = {_random->Range(-1.0f, 1.0f), _random->Range(-1.0f, 1.0f), _random->Range(-1.0f, 1.0f)};
        } while (p.x * p.x + p.y * p.y + p.z * p.z > 1.0f);
        GetTransform().SetEulerAngles(p * 90.0f);
    }
    // Last, because this state switches the object on: the gem must already be in place and
    // turned.
    setState(GemState::UnderGround);
}

void Gem::HideInPool() { setState(GemState::InPool); }

void Gem::setPhysics(bool enabled) {
    auto* body = _rigidbody.Get();
    if (!body) return;
    body->SetUseGravity(enabled);
    body->SetKinematic(!enabled);
    body->SetDetectCollisions(enabled);
    // From rest: the burial teleported the body, which must not carry over as speed.
    if (enabled) {
        body->SetVelocity(platform::Vector3(0.0f));
        body->SetAngularVelocity(platform::Vector3(0.0f));
    }
}

// InPool and UnderGround can be entered from any state, so both first end a running flight and the
// physics timer. Otherwise a late callback could act on a gem that has since been hidden or buried
// again.
void Gem::setState(GemState state) {
    switch (state) {
        case GemState::InPool:
            stopFlight();
            _physicsMoment.Disconnect();
            _activeDelayToFly = false;
            Object().SetActive(false);
            break;
        case GemState::UnderGround:
            stopFlight();
            _physicsMoment.Disconnect();
            if (auto* renderer = _meshRenderer.Get()) renderer->SetSharedMaterial(_matUnderGround);
            // Undoes the trigger setting that an earlier flight leaves on the collider.
            if (auto* collider = _collider.Get()) collider->SetTrigger(false);
            Object().SetActive(true);
            setPhysics(false);
            _activeDelayToFly = false;
            break;
        case GemState::DynamicPhysics:
            setPhysics(true);
            // Blocks pick-up until endPhysicsMoment, so the gem is seen popping out before it can
            // fly off.
            _activeDelayToFly = true;
            if (_timers)
                _physicsMoment = _timers->Timer(PhysicsMomentSeconds, [this] { endPhysicsMoment(); }, {.owner = this});
            break;
        case GemState::FlyToBackpack:
            setPhysics(false);
            Object().SetActive(true);
            if (auto* collider = _collider.Get()) collider->SetTrigger(true);
            // Set before flyToHero, which may itself fall back to InPool. The return then keeps
            // the shared assignment at the end from overwriting that result with FlyToBackpack.
            _state = state;
            flyToHero();
            return;
    }
    _state = state;
}

void Gem::endPhysicsMoment() {
    _physicsMoment.Release();
    // Freezes the gem wherever it is after 0.8 seconds. The state stays DynamicPhysics; what
    // changes is that UpdateForDynamicPhysics may now pick the gem up.
    setPhysics(false);
    _activeDelayToFly = false;
    if (auto* renderer = _meshRenderer.Get()) renderer->SetSharedMaterial(_matDugOut);
}

void Gem::UpdateForUnderGroundState() {
    if (_state != GemState::UnderGround || !_physics || !_physicsSettings) return;
    if (!_startDiggingFlag) {
        // Starts a little above the gem's position, 0.06 for a size of 0.2, and looks down. Until
        // this ray has hit once, an empty sensor proves nothing and the gem stays buried. After a
        // hit the sensor is read in the same call.
        const platform::Vector3 origin = GetTransform().Position() + platform::Vector3(0.0f, 0.3f * _gemSize, 0.0f);
        if (!_physics->Raycast(origin, {0.0f, -1.0f, 0.0f}, GroundRayLength, _physicsSettings->GroundMask.Value)) return;
        _startDiggingFlag = true;
    }
    auto* sensor = _groundSensor.Get();
    if (!sensor) return;
    sensor->Pulse();
    if (sensor->DetectedObjects().empty()) setState(GemState::DynamicPhysics);
}

void Gem::UpdateForDynamicPhysics() {
    if (_state != GemState::DynamicPhysics || _activeDelayToFly || !_currentHero) return;
    HeroFacade* hero = _currentHero->Current();
    if (!hero) return;
    IHeroGemBackpack* backpack = hero->Backpack();
    // Checked before the state changes, so a gem the backpack cannot take keeps lying there and is
    // tried again on a later call.
    if (!backpack || !backpack->AllowedToReserveGem() || backpack->IsFull()) return;
    const bool magnet = _boosterManager && _boosterManager->IsBoosterLaunched(Boosters::BoosterTag::Magnet);
    const float radius = magnet ? MagnetPickUpRadius : PickUpRadius;
    // Height is ignored: a gem 2 units down a pit but 0.6 aside counts as 0.6 away. A gem at
    // exactly the radius is not taken.
    if (GemRules::HorizontalDistance(hero->Position(), GetTransform().Position()) >= radius) return;
    setState(GemState::FlyToBackpack);
    // The flight may have failed to start and put the gem back in the pool; a reservation made
    // then would belong to no flight.
    if (_state != GemState::FlyToBackpack) return;
    backpack->TryToReserveGem(*this);
    _reserved = true;
}

void Gem::flyToHero() {
    if (auto* body = _rigidbody.Get()) body->SetKinematic(true);
    HeroFacade* hero = _currentHero ? _currentHero->Current() : nullptr;
    IHeroGemBackpack* backpack = hero ? hero->Backpack() : nullptr;
    // Without a backpack or tweens the gem goes back to the pool uncollected, with no signal.
    if (!backpack || !_tweens) {
        setState(GemState::InPool);
        return;
    }
    const platform::Vector3 start = GetTransform().Position();
    // The inner control points lie 2 and 3 units above the midpoint, which makes an arc: at k =
    // 0.5 the gem is (3 × 2 + 3 × 3) / 8 = 1.875 above the midpoint.
    auto controlPoints = [start](const platform::Vector3& end) {
        const platform::Vector3 mid = (start + end) * 0.5f;
        return Wexmoorly::Math::CubicBezierCurve::ControlVerts{start, mid + platform::Vector3(0, 2, 0),
                                                               mid + platform::Vector3(0, 3, 0), end};
    };
    // Shared with the tween callback, which goes on using the curve after this method has
    // returned.
    auto curve = std::make_shared<Wexmoorly::Math::CubicBezierCurve>(controlPoints(backpack->GetNextGemWorldPos()));
    _flight = _tweens->Float(0.0f, 1.0f, FlightSeconds,
                             [this, curve, controlPoints](float k) {
                                 HeroFacade* now = _currentHero->Current();
                                 IHeroGemBackpack* target = now ? now->Backpack() : nullptr;
                                 // The hero went: nothing to fly to, the gem is not collected.
                                 if (!target) {
                                     setState(GemState::InPool);
                                     return;
                                 }
                                 // The end is read anew at every step while the start stays fixed,
                                 // so the arc bends after a moving hero and still ends at the
                                 // backpack.
                                 curve->SetControlVerts(controlPoints(target->GetNextGemWorldPos()));
                                 GetTransform().SetPosition(curve->GetPoint(k));
                             })
                  .SetEase(platform::Ease::InSine)
                  .SetOwner(*this)
                  .OnComplete([this] {
                      if (_state != GemState::FlyToBackpack) return;
                      const int level = Level;
                      // Pooled before the signal goes out: listeners find the flight ended and the
                      // reservation given back.
                      setState(GemState::InPool);
                      if (_signalBus) _signalBus->Fire(Signals::SignalCollectedGems(level, 1));
                  });
}

void Gem::stopFlight() {
    _flight.Drop();
    if (!_reserved) return;
    // Cleared before the backpack is called, so one reservation is released once even if
    // stopFlight is entered again. Without a hero or backpack the flag is still cleared.
    _reserved = false;
    HeroFacade* hero = _currentHero ? _currentHero->Current() : nullptr;
    if (IHeroGemBackpack* backpack = hero ? hero->Backpack() : nullptr) backpack->ReleaseFromReserve(*this);
}

const Settings::GemSettings::GemData* Gem::Factory::FindRow(int level) const {
    for (const auto& row : _gemSettings.GemDataList)
        if (row.Level == level) return &row;
    return nullptr;
}

platform::MaterialPtr Gem::Factory::Material(const MaterialRef& ref) const { return _assets.GetMaterial(ref.Name); }

bool Gem::Factory::Create(Gem& gem, int level, float size, platform::MaterialPtr materialDugOut) const {
    // Looked up before the gem is touched, which is what leaves it unchanged on failure.
    const auto* row = FindRow(level);
    if (!row) {
        platform::Log::Error("ERROR#GemLevel: no gem settings row for gem level {}, no gem made", level);
        return false;
    }
    gem.initialize(level, size, _assets.GetMaterial(row->GemMatUnderGround.Name), std::move(materialDugOut));
    return true;
}

}  // namespace Ostrivale::Game
