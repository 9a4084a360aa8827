#include "platform/scene/transform.h"

#include "platform/scene/scene_object.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

namespace platform {

std::weak_ptr<void> Transform::LifetimeToken() const { return _owner.LifetimeToken(); }

Transform* Transform::Parent() const {
    SceneObject* p = _owner.Parent();
    return p ? &p->GetTransform() : nullptr;
}

Matrix4 Transform::LocalToWorld() const {
    Matrix4 local = glm::translate(Matrix4(1.0f), _localPosition) * glm::toMat4(_localRotation) *
                    glm::scale(Matrix4(1.0f), _localScale);
    const Transform* parent = Parent();
    return parent ? parent->LocalToWorld() * local : local;
}

Matrix4 Transform::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

Vector3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(_localPosition) : _localPosition;
}

Quaternion Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * _localRotation : _localRotation;
}

Vector3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent ? parent->LossyScale() * _localScale : _localScale;
}

void Transform::SetPosition(const Vector3& world) {
    const Transform* parent = Parent();
    _localPosition = parent ? parent->InverseTransformPoint(world) : world;
}

void Transform::SetRotation(const Quaternion& world) {
    const Transform* parent = Parent();
    _localRotation = parent ? glm::normalize(glm::inverse(parent->Rotation()) * world) : world;
}

Vector3 Transform::EulerAngles() const {
    // Inverse of math::FromEuler (yaw * pitch * roll).
    const glm::mat3 m = glm::toMat3(Rotation());
    const float sinPitch = glm::clamp(-m[2][1], -1.0f, 1.0f);
    const float pitch = std::asin(sinPitch);
    float yaw, roll;
    if (std::abs(sinPitch) < 0.9999f) {
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    } else {
        yaw = std::atan2(-m[0][2], m[0][0]);
        roll = 0.0f;
    }
    auto wrap = [](float deg) { return deg < 0.0f ? deg + 360.0f : deg; };
    return Vector3{wrap(pitch * math::Rad2Deg), wrap(yaw * math::Rad2Deg), wrap(roll * math::Rad2Deg)};
}

Vector3 Transform::TransformPoint(const Vector3& local) const { return Vector3(LocalToWorld() * Vector4(local, 1.0f)); }

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return Vector3(WorldToLocal() * Vector4(world, 1.0f));
}

void Transform::LookAt(const Vector3& worldTarget) {
    const Vector3 dir = worldTarget - Position();
    if (glm::length(dir) > 1e-7f) SetRotation(math::LookRotation(dir));
}

}  // namespace platform
