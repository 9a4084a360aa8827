#pragma once
// A rigid body moves its object by physics: gravity, forces, impulses and contacts. Its
// shape is made of the solid colliders on its object and below it (not under another body).
// After each physics step the body writes its pose to the transform; code that sets the
// transform of a body moves (teleports) it at the next step.
//
// A kinematic body is moved only by code (its transform) and pushes dynamic bodies.
//
// The body collides by its own object's layer. Its colliders' places on the body are taken
// when they join it (enabled, or the body enabled); moving a child collider's object later
// does not reshape the body. Trigger and mesh colliders under a body follow their objects'
// transforms instead of joining its shape.
#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/physics/physics_world.h"  // its Inject resolves the module by type

#include <cstdint>

namespace platform {

class PhysicsWorld;
namespace physics_detail {
struct WorldImpl;
}

enum class ForceMode {
    Force,           // mass x distance / s^2, applied over the step
    Acceleration,    // distance / s^2, ignoring mass
    Impulse,         // mass x distance / s, at once
    VelocityChange,  // distance / s, at once, ignoring mass
};

// Axes along or about which the body does not move (world axes).
enum class Freeze : std::uint32_t {
    None = 0,
    PositionX = 1u << 0,
    PositionY = 1u << 1,
    PositionZ = 1u << 2,
    RotationX = 1u << 3,
    RotationY = 1u << 4,
    RotationZ = 1u << 5,
    Position = PositionX | PositionY | PositionZ,
    Rotation = RotationX | RotationY | RotationZ,
    All = Position | Rotation,
};
constexpr Freeze operator|(Freeze a, Freeze b) { return Freeze(std::uint32_t(a) | std::uint32_t(b)); }
constexpr bool HasFreeze(Freeze set, Freeze axis) { return (std::uint32_t(set) & std::uint32_t(axis)) != 0; }

class RigidBody final : public Component {
public:
    ~RigidBody() override;

    float Mass() const { return _mass; }
    void SetMass(float mass);   // kept above zero
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    bool IsKinematic() const { return _kinematic; }
    void SetKinematic(bool kinematic);
    // Off: the body passes through everything and raises no events; gravity still acts.
    bool DetectCollisions() const { return _detectCollisions; }
    void SetDetectCollisions(bool detect);
    float Drag() const { return _drag; }   // linear damping per second, 0..1
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    Freeze Constraints() const { return _freeze; }
    void SetConstraints(Freeze freeze);

    Vector3 Velocity() const;
    void SetVelocity(const Vector3& velocity);
    Vector3 AngularVelocity() const;   // radians per second
    void SetAngularVelocity(const Vector3& velocity);
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void WakeUp();

    // The physics world it joins while enabled.
    void Inject(PhysicsWorld& world) { _module = &world; }
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void settingsChanged();
    physics_detail::WorldImpl* worldImpl() const;

    float _mass = 1.0f;
    bool _useGravity = true;
    bool _kinematic = false;
    bool _detectCollisions = true;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    Freeze _freeze = Freeze::None;
    // Held until the body is in a world, then handed over.
    Vector3 _pendingVelocity{0.0f};
    Vector3 _pendingAngularVelocity{0.0f};
    PhysicsWorld* _module = nullptr;   // injected
    PhysicsWorld* _world = nullptr;    // the world holding the body now (while enabled)
};

}  // namespace platform
