/*
 * Passes the engine's physics calls on to WorldImpl, which holds the Bullet world, the layer
 * matrix and the query memory. Rays, overlaps and sphere casts first go through syncForQuery,
 * which brings the transforms in unless _frameSynced says that is done; Step and SyncTransforms
 * set the same flag. Hits come back as engine types, either by value or in a vector the caller
 * supplies.
 */
#include "platform/physics/physics_world.h"

#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/scene/component.h"
#include "query_memory.h"
#include "world_impl.h"

namespace platform {

using physics_detail::QueryFilter;

PhysicsWorld::PhysicsWorld() : _impl(std::make_unique<physics_detail::WorldImpl>()) {}
// Defined here because unique_ptr can only delete a complete type, and world_impl.h is included
// above.
PhysicsWorld::~PhysicsWorld() = default;

Vector3 PhysicsWorld::Gravity() const { return _impl->gravity; }

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    _impl->gravity = gravity;
    _impl->world.setGravity(physics_detail::ToBt(gravity));
    // Runs once the new gravity is stored, so that settings which depend on it are worked out from
    // the new value.
    for (auto& b : _impl->bodies) _impl->ApplyBodySettings(*b->rigidBody);
}

const LayerCollisionMatrix& PhysicsWorld::CollisionMatrix() const { return _impl->matrix; }

void PhysicsWorld::SetCollisionMatrix(const LayerCollisionMatrix& matrix) {
    _impl->matrix = matrix;
    _impl->RefreshAllProxies();
}

// Every call refreshes all proxies, so to change many pairs it is cheaper to pass a whole matrix
// to SetCollisionMatrix, which refreshes once.
void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    _impl->matrix.SetCollide(a, b, collide);
    _impl->RefreshAllProxies();
}

void PhysicsWorld::syncForQuery() {
    // While the flag stands, nothing is brought in here; SyncTransforms does not look at the flag
    // and syncs regardless.
    if (_frameSynced) return;
    _frameSynced = true;
    _impl->SyncTransforms();
}

std::uint64_t PhysicsWorld::LayersChanged(LayerMask mask) const { return _impl->LayersChanged(mask); }

void PhysicsWorld::SyncTransforms() {
    _impl->SyncTransforms();
    _frameSynced = true;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                LayerMask mask, QueryTriggers triggers) {
    return RaycastFor(Infinity, origin, direction, maxDistance, mask, triggers);
}

std::optional<RaycastHit> PhysicsWorld::RaycastFor(float needed, const Vector3& origin, const Vector3& direction,
                                                   float maxDistance, LayerMask mask, QueryTriggers triggers) {
    syncForQuery();
    // This vector is kept between calls for its storage and is not cleared here, so the test for
    // empty relies on the ray leaving only its own hits in it. The hit is returned by value, so a
    // later ray cannot change it.
    std::vector<RaycastHit>& hits = _impl->memory->nearest;
    _impl->Raycast(origin, direction, maxDistance, QueryFilter{mask, triggers}, false, hits, needed);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                 LayerMask mask, QueryTriggers triggers) {
    std::vector<RaycastHit> out;
    RaycastAll(origin, direction, maxDistance, mask, triggers, out);
    return out;
}

void PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask mask,
                              QueryTriggers triggers, std::vector<RaycastHit>& out) {
    syncForQuery();
    _impl->Raycast(origin, direction, maxDistance, QueryFilter{mask, triggers}, true, out);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, LayerMask mask,
                                                   QueryTriggers triggers) {
    std::vector<Collider*> out;
    OverlapSphere(center, radius, mask, triggers, out);
    return out;
}

void PhysicsWorld::OverlapSphere(const Vector3& center, float radius, LayerMask mask, QueryTriggers triggers,
                                 std::vector<Collider*>& out) {
    syncForQuery();
    _impl->OverlapSphere(center, radius, QueryFilter{mask, triggers}, out);
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                                   float maxDistance, LayerMask mask, QueryTriggers triggers) {
    syncForQuery();
    const float length = glm::length(direction);
    // Written as negated comparisons so that NaN is turned away along with zero and negative
    // values; the length must also be large enough to divide by.
    if (!(length > 1e-7f) || !(radius > 0.0f) || !(maxDistance > 0.0f)) return std::nullopt;
    const Vector3 dir = direction / length;
    // An infinite distance would give an end point of infinity, or NaN along an axis where the
    // direction is 0.
    const float distance = std::min(maxDistance, 1.0e6f);
    btSphereShape sphere(radius);
    const btTransform from(btQuaternion::getIdentity(), physics_detail::ToBt(origin));
    const btTransform to(btQuaternion::getIdentity(), physics_detail::ToBt(origin + dir * distance));
    auto hit = _impl->Sweep(sphere, from, to, QueryFilter{mask, triggers});
    if (!hit) return std::nullopt;
    RaycastHit out;
    // The fraction is of the shortened path, so it multiplies `distance`, not `maxDistance`: with
    // an infinite maximum, a fraction of 0.25 gives 250000.
    out.distance = distance * hit->fraction;
    out.point = hit->point;
    out.normal = hit->normal;
    out.collider = hit->collider->collider;
    out.object = &out.collider->Object();
    return out;
}

void PhysicsWorld::Step(float dt) {
    _impl->Step(dt);
    // A query after the step finds the flag set and does not sync again.
    _frameSynced = true;
}

}  // namespace platform
