/*
 * Stores position, rotation and scale relative to the parent and caches the world values worked
 * out from them. A local change marks this transform and its descendants stale, and the next read
 * recomputes from the topmost stale ancestor down. World setters convert to local values through
 * the parent and then use the local setters. Watches form a linked list through the transform,
 * which detaches them when it is destroyed.
 */
#include "platform/scene/transform.h"

#include "platform/scene/scene_object.h"

#include <cstring>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

namespace platform {

namespace {

// Compares bytes, not numbers: 0.0 and -0.0 count as different, while a NaN with the same bits
// counts as equal and does not invalidate again.
template <typename T>
bool sameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

// Each Unwatch takes the head off the list, so the loop ends with no watch pointing at a dead
// transform.
Transform::~Transform() {
    while (_watches) _watches->Unwatch();
}

void TransformWatch::Watch(Transform& transform) {
    if (_transform == &transform) return;
    Unwatch();
    _transform = &transform;
    _next = transform._watches;
    transform._watches = this;
}

void TransformWatch::Unwatch() {
    if (!_transform) return;
    // `link` points at the pointer leading to each watch, so the head and later entries are
    // unlinked the same way.
    for (TransformWatch** link = &_transform->_watches; *link; link = &(*link)->_next)
        if (*link == this) {
            *link = _next;
            break;
        }
    _transform = nullptr;
    _next = nullptr;
}

std::weak_ptr<void> Transform::LifetimeToken() const { return _owner.LifetimeToken(); }

Transform* Transform::Parent() const {
    SceneObject* p = _owner.Parent();
    return p ? &p->GetTransform() : nullptr;
}

void Transform::SetLocalPosition(const Vector3& p) {
    if (sameBits(p, _localPosition)) return;
    _localPosition = p;
    invalidate();
}

void Transform::SetLocalRotation(const Quaternion& r) {
    if (sameBits(r, _localRotation)) return;
    _localRotation = r;
    invalidate();
}

void Transform::SetLocalScale(const Vector3& s) {
    if (sameBits(s, _localScale)) return;
    _localScale = s;
    invalidate();
}

void Transform::invalidate() {
    ++_version;
    // Told even when already stale: a change of the transform itself always reaches its
    // watches, a change above it only while it was read since (see TransformWatch).
    notifyWatches();
    // Below a stale transform everything is already stale, because refresh brings the parent up to
    // date before its child. The walk can therefore stop here, which makes repeated changes
    // without a read cheap.
    if (_dirty) return;
    _dirty = true;
    for (const auto& child : _owner.Children()) child->GetTransform().invalidate();
}

// Each world value is the parent's world value combined with the local one, exactly as it
// would be computed afresh through the whole chain, so a cached read equals a fresh one.
void Transform::refresh() const {
    if (!_dirty) return;
    const Transform* parent = Parent();
    const Matrix4 local = glm::translate(Matrix4(1.0f), _localPosition) * glm::toMat4(_localRotation) *
                          glm::scale(Matrix4(1.0f), _localScale);
    if (parent) {
        parent->refresh();
        _world = parent->_world * local;
        _worldPosition = Vector3(parent->_world * Vector4(_localPosition, 1.0f));
        _worldRotation = parent->_worldRotation * _localRotation;
        // World scale is a plain product per axis and leaves out the skew that rotated, unevenly
        // scaled parents cause. The matrix above does include it.
        _worldScale = parent->_worldScale * _localScale;
    } else {
        _world = local;
        _worldPosition = _localPosition;
        _worldRotation = _localRotation;
        _worldScale = _localScale;
    }
    _dirty = false;
    // The inverse is only marked stale here and is computed when WorldToLocal first needs it.
    _inverseDirty = true;
}

Matrix4 Transform::WorldToLocal() const {
    refresh();
    if (_inverseDirty) {
        _worldInverse = glm::inverse(_world);
        _inverseDirty = false;
    }
    return _worldInverse;
}

// With a parent at x = 10, unrotated and unscaled, world x = 12 is stored as local x = 2.
void Transform::SetPosition(const Vector3& world) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(const Quaternion& world) {
    const Transform* parent = Parent();
    // World rotation is parent times local, so the parent's inverse on the left leaves the local
    // part. Normalizing keeps rounding errors from building up over repeated calls.
    SetLocalRotation(parent ? glm::normalize(glm::inverse(parent->Rotation()) * world) : world);
}

Vector3 Transform::EulerAngles() const {
    // Inverse of math::FromEuler (yaw * pitch * roll).
    const glm::mat3 m = glm::toMat3(Rotation());
    // Rounding can push the value slightly past 1, where asin would return NaN.
    const float sinPitch = glm::clamp(-m[2][1], -1.0f, 1.0f);
    const float pitch = std::asin(sinPitch);
    float yaw, roll;
    if (std::abs(sinPitch) < 0.9999f) {
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near straight up or down, beyond about 89.2 degrees of pitch, yaw and roll turn about
        // the same axis and the usual terms approach zero. Roll is fixed at 0 and yaw takes the
        // whole turn.
        yaw = std::atan2(-m[0][2], m[0][0]);
        roll = 0.0f;
    }
    // Moves negative angles into the range from 0 to 360: -90 becomes 270.
    auto wrap = [](float deg) { return deg < 0.0f ? deg + 360.0f : deg; };
    return Vector3{wrap(pitch * math::Rad2Deg), wrap(yaw * math::Rad2Deg), wrap(roll * math::Rad2Deg)};
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    refresh();
    return Vector3(_world * Vector4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return Vector3(WorldToLocal() * Vector4(world, 1.0f));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
    const Quaternion turn = math::FromEuler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (relativeTo == Space::Self)
        SetLocalRotation(_localRotation * turn);
    else
        SetRotation(turn * Rotation());
}

void Transform::LookAt(const Vector3& worldTarget) {
    const Vector3 dir = worldTarget - Position();
    // A target at the object's own position gives no direction, so the rotation stays as it is.
    if (glm::length(dir) > 1e-7f) SetRotation(math::LookRotation(dir));
}

}  // namespace platform
