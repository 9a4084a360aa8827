#pragma once
// Local transform of a scene object; world values are computed through the parent chain.
#include "platform/math/types.h"

#include <memory>

namespace platform {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : _owner(owner) {}

    SceneObject& Object() const { return _owner; }
    // A transform lives exactly as long as its object: a Weak<Transform> watches the object.
    std::weak_ptr<void> LifetimeToken() const;
    Transform* Parent() const;

    Vector3 LocalPosition() const { return _localPosition; }
    Quaternion LocalRotation() const { return _localRotation; }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalPosition(const Vector3& p) { _localPosition = p; }
    void SetLocalRotation(const Quaternion& r) { _localRotation = r; }
    void SetLocalScale(const Vector3& s) { _localScale = s; }

    Vector3 Position() const;
    Quaternion Rotation() const;
    Vector3 LossyScale() const;
    void SetPosition(const Vector3& world);
    void SetRotation(const Quaternion& world);
    Vector3 EulerAngles() const;
    void SetEulerAngles(const Vector3& degrees) { SetRotation(math::FromEuler(degrees)); }

    Vector3 Forward() const { return Rotation() * math::Forward; }
    Vector3 Right() const { return Rotation() * math::Right; }
    Vector3 Up() const { return Rotation() * math::Up; }

    Matrix4 LocalToWorld() const;
    Matrix4 WorldToLocal() const;
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return Rotation() * local; }

    void Translate(const Vector3& worldDelta) { SetPosition(Position() + worldDelta); }
    void LookAt(const Vector3& worldTarget);

private:
    SceneObject& _owner;
    Vector3 _localPosition{0.0f};
    Quaternion _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 _localScale{1.0f};
};

}  // namespace platform
