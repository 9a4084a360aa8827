/*
 * Ties a collider's settings to its entry in the physics world. Enabling joins the world, and
 * disabling or destruction leaves it. A setter stores its value and, while joined, has the world
 * rebuild the shape; before that it only stores. The buildShape overrides turn the stored sizes
 * and a scale into a Bullet shape, keeping its extents above zero.
 */
#include "platform/physics/collider.h"

#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/runtime/log.h"
#include "world_impl.h"

#include <algorithm>

namespace platform {

using physics_detail::NativeShape;

Collider::~Collider() {
    // Covers a collider destroyed while still joined; after OnDisable the pointer is null and
    // nothing is removed twice.
    if (_world) _world->_impl->RemoveCollider(*this);
}

void Collider::OnEnable() {
    // Remembered so that removal goes to the world joined here.
    _world = _module;
    if (_world) _world->_impl->AddCollider(*this);
}

void Collider::OnDisable() {
    if (_world) _world->_impl->RemoveCollider(*this);
    _world = nullptr;
}

void Collider::ShapeChanged() {
    if (_world) _world->_impl->RebuildShape(*this);
}

void Collider::ExtentChanged() {
    if (_world) _world->_impl->UpdateExtent(*this);
}

void Collider::SetTrigger(bool isTrigger) {
    if (_isTrigger == isTrigger) return;
    _isTrigger = isTrigger;
    ShapeChanged();
}

void Collider::SetMaterial(const PhysicsMaterial& material) {
    _material = material;
    ShapeChanged();
}

void Collider::SetCenter(const Vector3& center) {
    _center = center;
    ShapeChanged();
}

RigidBody* Collider::AttachedBody() const {
    if (!_world) return nullptr;
    const auto* c = _world->_impl->Find(*this);
    // Null too for a collider in the world that has no body.
    return c && c->body ? c->body->rigidBody : nullptr;
}

Bounds Collider::WorldBounds() const {
    if (!_world) return Bounds{};
    const auto* c = _world->_impl->Find(*this);
    if (!c || !c->shape || !c->shape->shape) return Bounds{};
    btVector3 lo, hi;
    // Posed with the scale the shape was built at, so the bounds are those of the shape in use.
    c->shape->shape->getAabb(physics_detail::ShapePose(*this, c->builtScale), lo, hi);
    return Bounds::FromMinMax(physics_detail::FromBt(lo), physics_detail::FromBt(hi));
}

namespace {
std::unique_ptr<NativeShape> wrap(std::unique_ptr<btCollisionShape> shape) {
    auto native = std::make_unique<NativeShape>();
    native->shape = std::move(shape);
    return native;
}

// Bullet needs some extent on every axis.
constexpr float MinExtent = 1e-4f;

float positive(float v, const char* what) {
    // NaN fails this comparison as well, so it is also logged and replaced.
    if (v > 0.0f) return v;
    Log::Error("ERROR#Physics: a collider's {} must be above zero (got {})", what, v);
    return MinExtent;
}
}  // namespace

void BoxCollider::SetSize(const Vector3& size) {
    _size = Vector3(positive(size.x, "size"), positive(size.y, "size"), positive(size.z, "size"));
    ShapeChanged();
}

std::unique_ptr<NativeShape> BoxCollider::buildShape(const Vector3& scale) const {
    // A flat axis, such as scale 0, still gets a half extent of MinExtent.
    const Vector3 half = glm::max(_size * scale * 0.5f, Vector3(MinExtent));
    auto shape = std::make_unique<btBoxShape>(physics_detail::ToBt(half));
    // The default margin rounds the corners of small boxes; keep it inside the box.
    shape->setMargin(std::min(0.04f, std::min({half.x, half.y, half.z}) * 0.5f));
    return wrap(std::move(shape));
}

void SphereCollider::SetRadius(float radius) {
    _radius = positive(radius, "radius");
    ShapeChanged();
}

std::unique_ptr<NativeShape> SphereCollider::buildShape(const Vector3& scale) const {
    // A sphere cannot be stretched, so the largest scale counts: radius 0.5 at scale (1, 3, 2)
    // gives 1.5.
    const float s = std::max({scale.x, scale.y, scale.z});
    return wrap(std::make_unique<btSphereShape>(std::max(_radius * s, MinExtent)));
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = positive(radius, "radius");
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = positive(height, "height");
    ShapeChanged();
}

void CapsuleCollider::SetDirection(Axis direction) {
    _direction = direction;
    ShapeChanged();
}

std::unique_ptr<NativeShape> CapsuleCollider::buildShape(const Vector3& scale) const {
    const int axis = static_cast<int>(_direction);
    const float along = scale[axis];
    // The two axes across the capsule, wrapping round: for axis 1 they are 2 and 0.
    const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    const float radius = std::max(_radius * across, MinExtent);
    // The height includes both caps, while Bullet takes only the part between them: height 2 with
    // radius 0.5 leaves 1. A height below the diameter leaves 0, a plain ball.
    const float cylinder = std::max(_height * along - 2.0f * radius, 0.0f);
    switch (_direction) {
        case Axis::X: return wrap(std::make_unique<btCapsuleShapeX>(radius, cylinder));
        case Axis::Z: return wrap(std::make_unique<btCapsuleShapeZ>(radius, cylinder));
        case Axis::Y: break;
    }
    // Bullet's plain capsule stands along Y.
    return wrap(std::make_unique<btCapsuleShape>(radius, cylinder));
}

}  // namespace platform
