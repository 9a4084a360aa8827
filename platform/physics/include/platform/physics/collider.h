#pragma once
// A collider gives its object a shape in the physics world. It follows its object's world
// transform (scale included); a collider under a rigid body moves with that body, any other
// collider is static and is moved only by code (picked up at the next physics step).
//
// A trigger has no contact response: other colliders pass through it and both sides get
// enter, stay and exit events instead. Events need at least one moving side (a rigid body
// or a character controller), as two static colliders never start or stop touching.
#include "platform/math/types.h"
#include "platform/physics/physics_material.h"
#include "platform/scene/component.h"
#include "platform/signals/event.h"
#include "platform/physics/physics_world.h"  // its Inject resolves the module by type

#include <memory>

namespace platform {

class Collider;
class PhysicsWorld;
class RigidBody;
namespace physics_detail {
struct NativeShape;
struct WorldImpl;
}  // namespace physics_detail

// A solid contact between two colliders, seen from the collider that raises it. A handler
// may keep it: `other` then reports when that collider is gone.
struct Collision {
    Weak<Collider> other;
    Vector3 point{0.0f};
    Vector3 normal{0.0f};             // pointing away from the other collider
    Vector3 relativeVelocity{0.0f};   // of the other side against this one
};

class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);
    const PhysicsMaterial& Material() const { return _material; }
    void SetMaterial(const PhysicsMaterial& material);
    // Offset of the shape in the object's local space.
    Vector3 Center() const { return _center; }
    void SetCenter(const Vector3& center);

    // The rigid body whose shape it is part of (a solid collider under a body), if any.
    RigidBody* AttachedBody() const;
    // World bounds of the shape as the physics world holds it (zero when not in a world).
    Bounds WorldBounds() const;

    // Raised after a physics step with the other collider of the pair.
    Event<Collider&> TriggerEntered;
    Event<Collider&> TriggerStayed;
    Event<Collider&> TriggerExited;
    Event<const Collision&> CollisionEntered;
    Event<const Collision&> CollisionExited;

    // The physics world it joins while enabled.
    void Inject(PhysicsWorld& world) { _module = &world; }
    void OnEnable() override;
    void OnDisable() override;

protected:
    // The world holding the shape (null while disabled).
    PhysicsWorld* joinedWorld() const { return _world; }
    // Subclasses call this when their dimensions change.
    void ShapeChanged();
    // ... and this when the shape object stayed but its extent moved (a refitted mesh).
    void ExtentChanged();

private:
    friend struct physics_detail::WorldImpl;
    // The shape at the given world scale of the object, built by the physics backend.
    virtual std::unique_ptr<physics_detail::NativeShape> buildShape(const Vector3& scale) const = 0;

    bool _isTrigger = false;
    PhysicsMaterial _material;
    Vector3 _center{0.0f};
    PhysicsWorld* _module = nullptr;   // injected
    PhysicsWorld* _world = nullptr;    // the world holding the shape now (while enabled)
};

class BoxCollider final : public Collider {
public:
    Vector3 Size() const { return _size; }
    void SetSize(const Vector3& size);

private:
    std::unique_ptr<physics_detail::NativeShape> buildShape(const Vector3& scale) const override;
    Vector3 _size{1.0f};
};

class SphereCollider final : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    std::unique_ptr<physics_detail::NativeShape> buildShape(const Vector3& scale) const override;
    float _radius = 0.5f;
};

enum class Axis { X = 0, Y = 1, Z = 2 };

// A capsule along one local axis; `height` is the whole length, caps included.
class CapsuleCollider final : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);
    Axis Direction() const { return _direction; }
    void SetDirection(Axis direction);

private:
    std::unique_ptr<physics_detail::NativeShape> buildShape(const Vector3& scale) const override;
    float _radius = 0.5f;
    float _height = 2.0f;
    Axis _direction = Axis::Y;
};

}  // namespace platform
