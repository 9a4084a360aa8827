/*
 * Links a component's physical settings and velocities to a Bullet body that it looks up through
 * the world on each call. Setters store a setting in a field and settingsChanged passes it on
 * while a world is set. Velocities live in the native body when there is one and in the pending
 * fields otherwise, so OnEnable writes the pending values into the body and OnDisable reads them
 * back before the body is removed.
 */
#include "platform/physics/rigid_body.h"

#include "platform/physics/physics_world.h"
#include "world_impl.h"

#include <algorithm>

namespace platform {

using physics_detail::FromBt;
using physics_detail::ToBt;

// OnDisable clears _world, so the body is removed here only if the component is destroyed while
// still enabled.
RigidBody::~RigidBody() {
    if (_world) _world->_impl->RemoveBody(*this);
}

void RigidBody::OnEnable() {
    _world = _module;
    if (!_world) return;
    _world->_impl->AddBody(*this);
    // With no native body the pending velocities stay as they are, and the getters go on answering
    // from them.
    if (btRigidBody* body = _world->_impl->NativeBody(*this)) {
        body->setLinearVelocity(ToBt(_pendingVelocity));
        body->setAngularVelocity(ToBt(_pendingAngularVelocity));
    }
}

void RigidBody::OnDisable() {
    // Kept so that a body switched off and on again goes on as it was.
    _pendingVelocity = Velocity();
    // Both reads must come before RemoveBody and the reset of _world: after either, the getters
    // would only return the old pending values.
    _pendingAngularVelocity = AngularVelocity();
    if (_world) _world->_impl->RemoveBody(*this);
    _world = nullptr;
}

void RigidBody::settingsChanged() {
    if (_world) _world->_impl->ApplyBodySettings(*this);
}

void RigidBody::SetMass(float mass) {
    // The floor keeps force / _mass in AddForce from dividing by zero; a mass of 0 is stored as
    // 0.000001.
    _mass = std::max(mass, 1e-6f);
    settingsChanged();
}

void RigidBody::SetUseGravity(bool useGravity) {
    _useGravity = useGravity;
    settingsChanged();
}

void RigidBody::SetKinematic(bool kinematic) {
    if (_kinematic == kinematic) return;
    _kinematic = kinematic;
    settingsChanged();
}

void RigidBody::SetDetectCollisions(bool detect) {
    _detectCollisions = detect;
    settingsChanged();
}

void RigidBody::SetDrag(float drag) {
    _drag = std::max(drag, 0.0f);
    settingsChanged();
}

void RigidBody::SetAngularDrag(float drag) {
    _angularDrag = std::max(drag, 0.0f);
    settingsChanged();
}

void RigidBody::SetConstraints(Freeze freeze) {
    _freeze = freeze;
    settingsChanged();
}

physics_detail::WorldImpl* RigidBody::worldImpl() const { return _world ? _world->_impl.get() : nullptr; }

namespace {
// Null without a world as well as without a body, so callers need a single test to choose between
// the body and the pending values.
btRigidBody* native(physics_detail::WorldImpl* world, const RigidBody& body) {
    return world ? world->NativeBody(body) : nullptr;
}
}  // namespace

Vector3 RigidBody::Velocity() const {
    const btRigidBody* body = native(worldImpl(), *this);
    return body ? FromBt(body->getLinearVelocity()) : _pendingVelocity;
}

void RigidBody::SetVelocity(const Vector3& velocity) {
    if (btRigidBody* body = native(worldImpl(), *this)) {
        // A frozen axis has factor 0: with factor (1, 0, 1), a velocity of (2, 5, 3) is set as (2,
        // 0, 3).
        body->setLinearVelocity(ToBt(velocity) * body->getLinearFactor());
        // Bullet does not wake a sleeping body when its velocity is set, so without this it would
        // stay where it is.
        body->activate(true);
    } else {
        _pendingVelocity = velocity;
    }
}

Vector3 RigidBody::AngularVelocity() const {
    const btRigidBody* body = native(worldImpl(), *this);
    return body ? FromBt(body->getAngularVelocity()) : _pendingAngularVelocity;
}

void RigidBody::SetAngularVelocity(const Vector3& velocity) {
    if (btRigidBody* body = native(worldImpl(), *this)) {
        body->setAngularVelocity(ToBt(velocity) * body->getAngularFactor());
        body->activate(true);
    } else {
        _pendingAngularVelocity = velocity;
    }
}

// Without a native body the two instant modes add to the pending velocity, while Force and
// Acceleration, which act over a step, are dropped. With _mass 4, an Impulse of 8 adds 8 / 4 = 2,
// the same as a VelocityChange of 2.
void RigidBody::AddForce(const Vector3& force, ForceMode mode) {
    if (_kinematic) return;
    btRigidBody* body = native(worldImpl(), *this);
    const btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force:
            if (body) body->applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            // Bullet divides by mass when it turns force into motion; multiplying by _mass first
            // cancels that.
            if (body) body->applyCentralForce(f * _mass);
            break;
        case ForceMode::Impulse:
            if (body)
                body->applyCentralImpulse(f);
            else
                _pendingVelocity += force / _mass;
            break;
        case ForceMode::VelocityChange:
            if (body)
                body->applyCentralImpulse(f * _mass);
            else
                _pendingVelocity += force;
            break;
    }
    if (body) body->activate(true);
}

void RigidBody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (_kinematic) return;
    btRigidBody* body = native(worldImpl(), *this);
    // The inertia is read from the native body, so unlike AddForce no mode has an effect without
    // one.
    if (!body) return;
    const btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force: body->applyTorque(t); break;
        case ForceMode::Acceleration: body->applyTorque(body->getInvInertiaTensorWorld().inverse() * t); break;
        case ForceMode::Impulse: body->applyTorqueImpulse(t); break;
        case ForceMode::VelocityChange: body->applyTorqueImpulse(body->getInvInertiaTensorWorld().inverse() * t); break;
    }
    body->activate(true);
}

bool RigidBody::IsSleeping() const {
    const btRigidBody* body = native(worldImpl(), *this);
    // A body that is only about to fall asleep has another activation state and still counts as
    // awake.
    return body && !_kinematic && body->getActivationState() == ISLAND_SLEEPING;
}

void RigidBody::WakeUp() {
    if (btRigidBody* body = native(worldImpl(), *this)) body->activate(true);
}

}  // namespace platform
