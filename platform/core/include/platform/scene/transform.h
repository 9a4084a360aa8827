#pragma once
// Local transform of a scene object. World values are kept from the last read and
// recomputed only after this transform, an ancestor or the parent itself changed, so a read
// of a still object never climbs its parents. Main thread only: reads fill the cache.
#include "platform/math/types.h"

#include <cstdint>
#include <memory>

namespace platform {

class SceneObject;
class Transform;

// Hears when a transform's world values, or its object's layer, may have changed: a holder of
// what it derived from them (a collider's placement in a physics world) looks again at only the
// transforms it heard of instead of every one it holds. A watch always hears of the first change
// after its transform was last read, and of every change of the transform itself; a change of
// an ancestor that finds the transform stale already need not reach it. So a watcher reads the
// transform (any world value) when it looks again, or it may not hear of the next change.
// The watch unlinks itself when it ends; a transform that ends first unlinks its watches.
class TransformWatch {
public:
    TransformWatch() = default;
    TransformWatch(const TransformWatch&) = delete;
    TransformWatch& operator=(const TransformWatch&) = delete;
    virtual ~TransformWatch() { Unwatch(); }

    void Watch(Transform& transform);
    void Unwatch();
    Transform* Watched() const { return _transform; }

protected:
    // Called from inside the change: it may note the change, but must not change transforms.
    virtual void Changed() = 0;

private:
    friend class Transform;
    Transform* _transform = nullptr;
    TransformWatch* _next = nullptr;   // the next watch of the same transform
};

// Which axes a rotation or offset is measured along: the world's or the object's own.
enum class Space { World, Self };

class Transform {
public:
    explicit Transform(SceneObject& owner) : _owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    ~Transform();

    SceneObject& Object() const { return _owner; }
    // A transform lives exactly as long as its object: a Weak<Transform> watches the object.
    std::weak_ptr<void> LifetimeToken() const;
    Transform* Parent() const;

    Vector3 LocalPosition() const { return _localPosition; }
    Quaternion LocalRotation() const { return _localRotation; }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalPosition(const Vector3& p);
    void SetLocalRotation(const Quaternion& r);
    void SetLocalScale(const Vector3& s);

    Vector3 Position() const {
        if (_dirty) refresh();
        return _worldPosition;
    }
    Quaternion Rotation() const {
        if (_dirty) refresh();
        return _worldRotation;
    }
    Vector3 LossyScale() const {
        if (_dirty) refresh();
        return _worldScale;
    }
    void SetPosition(const Vector3& world);
    void SetRotation(const Quaternion& world);
    Vector3 EulerAngles() const;
    void SetEulerAngles(const Vector3& degrees) { SetRotation(math::FromEuler(degrees)); }

    Vector3 Forward() const { return Rotation() * math::Forward; }
    Vector3 Right() const { return Rotation() * math::Right; }
    Vector3 Up() const { return Rotation() * math::Up; }

    Matrix4 LocalToWorld() const {
        if (_dirty) refresh();
        return _world;
    }
    Matrix4 WorldToLocal() const;
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return Rotation() * local; }

    void Translate(const Vector3& worldDelta) { SetPosition(Position() + worldDelta); }
    void LookAt(const Vector3& worldTarget);
    // Turns by Euler angles (degrees) about the object's own axes or the world's.
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);

    // Changes whenever the world values may have changed since they were last read: a holder
    // of a world value that noted the version before reading it may keep the value for as
    // long as the version stays.
    std::uint64_t Version() const { return _version; }

private:
    friend class SceneObject;
    friend class Scene;
    friend class TransformWatch;

    // The hierarchy calls this when the object got another parent (or none).
    void ParentChanged() { invalidate(); }
    // Tells every watch; the object calls it when its layer changed.
    void notifyWatches() {
        for (TransformWatch* w = _watches; w; w = w->_next) w->Changed();
    }
    // Drops the cached world values of this transform and of every transform below it.
    void invalidate();
    void refresh() const;

    SceneObject& _owner;
    Vector3 _localPosition{0.0f};
    Quaternion _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 _localScale{1.0f};

    // Once clean, every ancestor is clean too; so a transform found dirty has only dirty
    // transforms below it, and invalidation stops there.
    mutable bool _dirty = true;
    mutable bool _inverseDirty = true;
    std::uint64_t _version = 1;
    TransformWatch* _watches = nullptr;
    mutable Matrix4 _world{1.0f};
    mutable Matrix4 _worldInverse{1.0f};
    mutable Quaternion _worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable Vector3 _worldPosition{0.0f};
    mutable Vector3 _worldScale{1.0f};
};

}  // namespace platform
