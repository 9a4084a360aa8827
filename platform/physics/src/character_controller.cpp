// The controller moves by sweeping its capsule: up by the step height, along the ground
// sliding off walls, then down to the ground again (or falling when none is in reach).
#include "platform/physics/character_controller.h"

#include "platform/physics/physics_world.h"
#include "platform/scene/scene_object.h"
#include "world_impl.h"

#include <algorithm>
#include <cmath>

namespace platform {

using physics_detail::FromBt;
using physics_detail::ToBt;

namespace {
// Distance kept from every surface so that resting contact is not penetration.
constexpr float Skin = 0.02f;
constexpr int SlideIterations = 3;
}  // namespace

CharacterController::CharacterController() { SetCenter(Vector3(0.0f, _height * 0.5f, 0.0f)); }

void CharacterController::SetInput(CharacterInput* input) {
    _input = input;
    const auto* trackable = dynamic_cast<const Trackable*>(input);
    _inputTracked = trackable != nullptr;
    _inputLifetime = trackable ? trackable->LifetimeToken() : std::weak_ptr<void>{};
}

void CharacterController::SetMovementReference(Transform* reference) {
    _reference = reference ? Weak<SceneObject>(&reference->Object()) : Weak<SceneObject>{};
}

void CharacterController::SetTurnedTransform(Transform* turned) {
    _turned = turned ? Weak<SceneObject>(&turned->Object()) : Weak<SceneObject>{};
}

void CharacterController::SetCapsule(float radius, float height) {
    _radius = std::max(radius, 0.01f);
    _height = std::max(height, 2.0f * _radius);
    SetCenter(Vector3(0.0f, _height * 0.5f, 0.0f));
}

std::unique_ptr<physics_detail::NativeShape> CharacterController::buildShape(const Vector3&) const {
    auto native = std::make_unique<physics_detail::NativeShape>();
    native->shape = std::make_unique<btCapsuleShape>(_radius, _height - 2.0f * _radius);
    return native;
}

Vector3 CharacterController::pollMove() {
    if (!_input || (_inputTracked && _inputLifetime.expired())) return Vector3(0.0f);
    Vector2 amount(_input->GetHorizontalMovementInput(), _input->GetVerticalMovementInput());
    if (!std::isfinite(amount.x) || !std::isfinite(amount.y)) return Vector3(0.0f);
    if (glm::length(amount) > 1.0f) amount = glm::normalize(amount);
    Vector3 right = math::Right, forward = math::Forward;
    if (SceneObject* reference = _reference.Get()) {
        const Transform& t = reference->GetTransform();
        Vector3 f = t.Forward();
        f.y = 0.0f;
        if (glm::length(f) > 1e-5f) {
            forward = glm::normalize(f);
            right = Vector3(forward.z, 0.0f, -forward.x);
        }
    }
    return right * amount.x + forward * amount.y;
}

void CharacterController::turnToward(const Vector3& direction, float dt) {
    if (glm::length(direction) < 1e-4f) return;
    Transform& t = _turned ? _turned->GetTransform() : GetTransform();
    const Quaternion target = math::LookRotation(glm::normalize(direction));
    const Quaternion current = t.Rotation();
    if (_turnSpeed <= 0.0f) {
        t.SetRotation(target);
        return;
    }
    const float cosHalf = std::min(1.0f, std::fabs(glm::dot(current, target)));
    const float angle = 2.0f * std::acos(cosHalf) * math::Rad2Deg;
    const float step = _turnSpeed * dt;
    t.SetRotation(angle <= step ? target : glm::slerp(current, target, step / angle));
}

void CharacterController::FixedUpdate(float dt) {
    PhysicsWorld* joined = joinedWorld();
    physics_detail::WorldImpl* world = joined ? joined->_impl.get() : nullptr;
    if (!world || dt <= 0.0f) return;
    physics_detail::QueryFilter filter{_collisionMask, QueryTriggers::Ignore, world->Find(*this)};
    const btCapsuleShape capsule(_radius, _height - 2.0f * _radius);
    const Vector3 center = Center();
    // The capsule's centre for an object position, and the first thing met moving it.
    const auto sweep = [&](const Vector3& from, const Vector3& to) {
        const btTransform a(btQuaternion::getIdentity(), ToBt(from + center));
        const btTransform b(btQuaternion::getIdentity(), ToBt(to + center));
        return world->Sweep(capsule, a, b, filter, true);
    };
    const float walkable = std::cos(_slopeLimit * math::Deg2Rad);
    // Resting on an edge gives a steep contact normal; it is still ground when walkable
    // ground lies under the capsule's axis within a step.
    const auto supports = [&](const physics_detail::SweepHit& hit, const Vector3& at) {
        if (hit.normal.y >= walkable) return true;
        auto below = world->Raycast(at + center, Vector3(0.0f, -1.0f, 0.0f), center.y + _stepOffset + Skin, filter, false);
        return !below.empty() && below.front().normal.y >= walkable;
    };

    Transform& t = GetTransform();
    const Vector3 start = t.Position();
    Vector3 p = start;
    // Out of whatever holds the capsule first (ground rebuilt round it, a seam between two
    // meshes): a sweep that starts inside a surface meets it at once in every direction.
    {
        btCollisionObject probe;
        probe.setCollisionShape(const_cast<btCapsuleShape*>(&capsule));
        probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(p + center)));
        Vector3 out(0.0f);
        for (const auto& [collider, push] : world->Penetrations(probe, filter)) out += FromBt(push);
        const float length = glm::length(out);
        if (length > 1e-5f) p += out * (std::min(length, _radius) / length);
    }
    const Vector3 move = pollMove();
    const Vector3 horizontal = move * _movementSpeed;
    bool jumped = false;
    if (_grounded && _input && (!_inputTracked || !_inputLifetime.expired()) && _input->IsJumpKeyPressed()) {
        _verticalSpeed = _jumpSpeed;
        _grounded = false;
        jumped = true;
    }

    // Up by the step height, so small bumps are walked over; also from a slope too steep to
    // stand on, where the capsule came to rest, so it is not held there for good.
    const bool resting = _restingOnSteep;
    _restingOnSteep = false;
    float lift = 0.0f;
    if ((_grounded || resting) && _stepOffset > 0.0f) {
        const Vector3 up = p + Vector3(0.0f, _stepOffset, 0.0f);
        auto hit = sweep(p, up);
        lift = hit ? std::max(0.0f, _stepOffset * hit->fraction - Skin) : _stepOffset;
        p.y += lift;
    }

    // Along the ground, sliding along what blocks the way.
    Vector3 remaining = horizontal * dt;
    for (int i = 0; i < SlideIterations && glm::length(remaining) > 1e-6f; ++i) {
        const float length = glm::length(remaining);
        auto hit = sweep(p, p + remaining);
        if (!hit) {
            p += remaining;
            break;
        }
        p += remaining / length * std::max(0.0f, length * hit->fraction - Skin);
        Vector3 wall = hit->normal;
        wall.y = 0.0f;
        if (glm::length(wall) < 1e-5f) break;
        wall = glm::normalize(wall);
        const Vector3 left = remaining * (1.0f - hit->fraction);
        remaining = left - wall * glm::dot(left, wall);
    }

    const bool wasGrounded = _grounded;
    Vector3 landingVelocity(0.0f);
    bool landed = false;
    if (_grounded || lift > 0.0f) {
        // Back down to the ground: the step height, plus what a walkable slope drops over the move.
        const float reach = lift + _stepOffset + glm::length(horizontal) * dt * std::tan(_slopeLimit * math::Deg2Rad);
        auto hit = sweep(p, p - Vector3(0.0f, reach, 0.0f));
        if (hit && supports(*hit, p)) {
            p.y -= std::max(0.0f, reach * hit->fraction - Skin);
            _verticalSpeed = 0.0f;
            _grounded = true;
        } else {
            // Back by the lift, or onto the steep surface met before that.
            p.y -= hit ? std::min(lift, std::max(0.0f, reach * hit->fraction - Skin)) : lift;
            _grounded = false;
        }
    }
    if (!_grounded) {
        if (!wasGrounded || !jumped) _verticalSpeed -= _gravity * dt;
        if (jumped) _verticalSpeed = _jumpSpeed;
        const float dy = _verticalSpeed * dt;
        if (std::fabs(dy) > 1e-7f) {
            const Vector3 to = p + Vector3(0.0f, dy, 0.0f);
            auto hit = sweep(p, to);
            if (!hit) {
                p = to;
            } else {
                p.y += (dy > 0.0f ? 1.0f : -1.0f) * std::max(0.0f, std::fabs(dy) * hit->fraction - Skin);
                if (dy < 0.0f && supports(*hit, p)) {
                    landingVelocity = Vector3(horizontal.x, _verticalSpeed, horizontal.z);
                    _grounded = true;
                    landed = true;
                } else if (dy < 0.0f) {
                    _restingOnSteep = true;
                }
                _verticalSpeed = 0.0f;
            }
        }
    }

    t.SetPosition(p);
    _velocity = (p - start) / dt;
    turnToward(move, dt);
    if (jumped) Jumped(Vector3(horizontal.x, _jumpSpeed, horizontal.z));
    if (landed) Landed(landingVelocity);
}

}  // namespace platform
