#pragma once
// A character controller walks its object over the colliders of the world without being a
// rigid body: each physics step it polls its input source, turns toward where it walks,
// climbs small steps, slides along walls, stays on walkable ground and falls under gravity
// where there is none. It is a capsule collider itself, so triggers and sensors see it.
#include "platform/math/types.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "platform/scene/weak.h"
#include "platform/signals/event.h"

#include <memory>

namespace platform {

class SceneObject;
class Transform;

// What the controller polls once a physics step.
class CharacterInput {
public:
    virtual ~CharacterInput() = default;
    virtual float GetHorizontalMovementInput() = 0;   // -1..1, along the reference's right
    virtual float GetVerticalMovementInput() = 0;     // -1..1, along the reference's forward
    virtual bool IsJumpKeyPressed() = 0;
};

class CharacterController final : public Collider {
public:
    CharacterController();

    // Not owned. When the source is a component or scene object that gets destroyed, the
    // controller stops polling it.
    void SetInput(CharacterInput* input);
    // Input is read in this transform's flattened frame (a camera); world x and z without.
    void SetMovementReference(Transform* reference);
    // What turns toward the walking direction: a child (the model) so that what else rides
    // on the object, a following camera say, keeps its heading. Without one: the object.
    void SetTurnedTransform(Transform* turned);

    float MovementSpeed() const { return _movementSpeed; }
    void SetMovementSpeed(float speed) { _movementSpeed = speed < 0.0f ? 0.0f : speed; }
    float JumpSpeed() const { return _jumpSpeed; }
    void SetJumpSpeed(float speed) { _jumpSpeed = speed; }
    float Gravity() const { return _gravity; }   // downward acceleration, units / s^2
    void SetGravity(float gravity) { _gravity = gravity; }
    float StepOffset() const { return _stepOffset; }
    void SetStepOffset(float height) { _stepOffset = height < 0.0f ? 0.0f : height; }
    float SlopeLimit() const { return _slopeLimit; }   // degrees from level still walkable
    void SetSlopeLimit(float degrees) { _slopeLimit = degrees; }
    float TurnSpeed() const { return _turnSpeed; }     // degrees per second; 0 turns at once
    void SetTurnSpeed(float degreesPerSecond) { _turnSpeed = degreesPerSecond; }
    LayerMask CollisionMask() const { return _collisionMask; }
    void SetCollisionMask(LayerMask mask) { _collisionMask = mask; }

    // Capsule along y: whole height, radius, and its centre above the object's origin.
    float Radius() const { return _radius; }
    float Height() const { return _height; }
    void SetCapsule(float radius, float height);

    // What the last step did.
    Vector3 Velocity() const { return _velocity; }
    bool IsGrounded() const { return _grounded; }
    // With the velocity just before touching down / just after leaving the ground.
    Event<const Vector3&> Landed;
    Event<const Vector3&> Jumped;

    void FixedUpdate(float dt) override;

private:
    std::unique_ptr<physics_detail::NativeShape> buildShape(const Vector3& scale) const override;
    Vector3 pollMove();
    void turnToward(const Vector3& direction, float dt);

    CharacterInput* _input = nullptr;
    std::weak_ptr<void> _inputLifetime;
    bool _inputTracked = false;
    Weak<SceneObject> _reference;
    Weak<SceneObject> _turned;
    float _movementSpeed = 2.0f;
    float _jumpSpeed = 5.0f;
    float _gravity = 20.0f;
    float _stepOffset = 0.3f;
    float _slopeLimit = 45.0f;
    float _turnSpeed = 720.0f;
    LayerMask _collisionMask = AllLayers;
    float _radius = 0.3f;
    float _height = 1.6f;
    Vector3 _velocity{0.0f};
    float _verticalSpeed = 0.0f;
    bool _grounded = false;
    bool _restingOnSteep = false;   // the last fall was stopped by a slope too steep to stand on
};

}  // namespace platform
