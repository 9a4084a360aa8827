#pragma once
// Behaviours that keep an object in place: facing the camera, held on chosen world axes,
// switched off at once, or snapped down onto the ground below it.
#include "platform/math/types.h"
#include "platform/physics/layers.h"
#include "platform/physics/physics_world.h"
#include "platform/camera/camera.h"
#include "platform/scene/component.h"
#include "platform/scene/weak.h"

namespace Wexmoorly::Utils {

// Takes the main camera's orientation every frame, so a world-space bar or label reads
// straight on.
class LookAtCamera : public platform::Component {
public:
    void Update(float dt) override;

private:
    // Found once rather than every frame: a scene may hold many bars and labels.
    platform::Weak<platform::Camera> _camera;
};

// Holds the flagged world axes at the values they had when the object woke up.
class FixPosition : public platform::Component {
public:
    bool _x = false, _y = false, _z = false;

    void Awake() override;
    void LateUpdate(float dt) override;

private:
    platform::Vector3 _startPos{0.0f};
};

class InactivateOnStart : public platform::Component {
public:
    void Awake() override;
};

}  // namespace Wexmoorly::Utils

// Objects on layer 2 pass through each other.
class SetPhysicsLayersMatrix : public platform::Component {
public:
    static constexpr int Layer = 2;
    void Inject(platform::PhysicsWorld& physics) { _physics = &physics; }
    void Awake() override;

private:
    platform::PhysicsWorld* _physics = nullptr;
};

namespace MAIN::Scripts::Utils {

// Every `_updateTimer` seconds drops the object onto the highest collider of the mask
// below it; a few snaps a second keep it on dug or moving ground at a fraction of a cast
// per frame.
class FixCoordYOnCollider : public platform::Component {
public:
    platform::LayerMask _targetColliderLayerMask = platform::NoLayers;
    float _updateTimer = 0.1f;

    void Inject(platform::PhysicsWorld& physics) { _physics = &physics; }
    void Update(float dt) override;

private:
    float _dt = 0.0f;
    platform::PhysicsWorld* _physics = nullptr;
};

}  // namespace MAIN::Scripts::Utils
