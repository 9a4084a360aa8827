#pragma once
// A gem: buried in a gem box, popped out once the ground around it is dug away, then
// flown into the hero's backpack.
#include "game/boosters/booster_manager.h"
#include "game/settings/common_settings.h"
#include "game/settings/gem_settings.h"
#include "game/settings/game_enums.h"
#include "platform/motion/timers.h"
#include "platform/motion/tween.h"
#include "platform/motion/tweens.h"
#include "platform/physics/physics_world.h"
#include "platform/runtime/random.h"
#include "platform/scene/component.h"
#include "platform/scene/material.h"
#include "platform/signals/connection.h"
#include "platform/signals/signal_bus.h"
#include "wexmoorly/interfaces/current.h"

namespace platform {
class AssetRegistry;
class MeshRenderer;
class RangeSensor;
class RigidBody;
class SphereCollider;
class Transform;
}  // namespace platform

namespace Ostrivale::Game {

class HeroFacade;

class Gem final : public platform::Component {
public:
    enum class GemState { InPool = 0, UnderGround = 1, DynamicPhysics = 2, FlyToBackpack = 3 };

    static constexpr float PhysicsMomentSeconds = 0.8f;
    static constexpr float FlightSeconds = 0.6f;
    static constexpr float PickUpRadius = 1.0f;
    static constexpr float MagnetPickUpRadius = 4.0f;
    static constexpr float GroundRayLength = 5.0f;

    // Gives pooled gems their level and looks from the gem settings.
    class Factory {
    public:
        Factory(const Settings::GemSettings& gemSettings, const platform::AssetRegistry& assets)
            : _gemSettings(gemSettings), _assets(assets) {}

        const std::string& TemplateName() const { return _gemSettings.GemTemplate.Name; }
        platform::MaterialPtr Material(const MaterialRef& ref) const;
        // The first row of the level, or null.
        const Settings::GemSettings::GemData* FindRow(int level) const;
        // Makes `gem` a gem of `level`: false, with an error line and the gem left as it
        // was, for a level without a row.
        bool Create(Gem& gem, int level, float size, platform::MaterialPtr materialDugOut) const;

    private:
        const Settings::GemSettings& _gemSettings;
        const platform::AssetRegistry& _assets;
    };

    void Inject(Wexmoorly::Interfaces::ICurrent<HeroFacade>& currentHero, platform::SignalBus& signalBus,
                Boosters::BoosterManager& boosterManager, const PhysicsSettings& physicsSettings,
                platform::PhysicsWorld& physics, platform::Tweens& tweens, platform::Timers& timers,
                platform::RandomSource& random);
    // Template parts.
    void SetTemplateParts(platform::RangeSensor* groundSensor, platform::RigidBody* rigidbody,
                          platform::SphereCollider* collider, platform::MeshRenderer* meshRenderer,
                          platform::Transform* root);

    // Buries the gem at a world point, turned at random.
    void Activate(const platform::Vector3& worldPosition);
    void HideInPool();
    // The per-state steps the gem manager drives.
    void UpdateForUnderGroundState();
    void UpdateForDynamicPhysics();

    int Level = 0;
    bool IsMade() const { return _made; }
    GemState State() const { return _state; }
    platform::Vector3 GemStartWorldPosition() const { return _startWorldPosition; }
    bool StartDiggingFlag() const { return _startDiggingFlag; }

private:
    void initialize(int level, float size, platform::MaterialPtr matUnderGround, platform::MaterialPtr matDugOut);
    void setState(GemState state);
    void setPhysics(bool enabled);
    void flyToHero();
    void stopFlight();
    void endPhysicsMoment();

    Wexmoorly::Interfaces::ICurrent<HeroFacade>* _currentHero = nullptr;
    platform::SignalBus* _signalBus = nullptr;
    Boosters::BoosterManager* _boosterManager = nullptr;
    const PhysicsSettings* _physicsSettings = nullptr;
    platform::PhysicsWorld* _physics = nullptr;
    platform::Tweens* _tweens = nullptr;
    platform::Timers* _timers = nullptr;
    platform::RandomSource* _random = nullptr;

    platform::Weak<platform::RangeSensor> _groundSensor;
    platform::Weak<platform::RigidBody> _rigidbody;
    platform::Weak<platform::SphereCollider> _collider;
    platform::Weak<platform::MeshRenderer> _meshRenderer;
    platform::Weak<platform::Transform> _root;

    platform::MaterialPtr _matUnderGround;
    platform::MaterialPtr _matDugOut;
    float _gemSize = 1.0f;
    bool _made = false;
    // The ground ray has hit since this burial. Cleared at every burial: the sensor sees
    // surfaces only, so a reused gem in untouched ground must find the ground over it first.
    bool _startDiggingFlag = false;
    GemState _state = GemState::InPool;
    platform::Vector3 _startWorldPosition{0.0f};
    bool _activeDelayToFly = false;
    // The hero's backpack holds a reservation for this gem while it flies.
    bool _reserved = false;

    platform::Connection _physicsMoment;
    platform::OwnedTween _flight;
};

}  // namespace Ostrivale::Game
