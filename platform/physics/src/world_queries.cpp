// Ray casts, overlaps and sweeps with layer masks and the trigger switch.
#include "culled_queries.h"
#include "mesh_ray.h"
#include "query_memory.h"
#include "world_impl.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <cmath>

namespace platform::physics_detail {

namespace {

// Bullet asks before testing an object's shape: bodies are let through and their parts
// judged one by one once hit.
bool mayAccept(const QueryFilter& filter, const btBroadphaseProxy* proxy) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const auto* tag = static_cast<const ObjectTag*>(object->getUserPointer());
    if (!tag) return false;
    if (tag->collider) return filter.Accepts(*tag->collider);
    return tag->body && tag->detect;
}

// A far but finite end for rays and sweeps without a length.
constexpr float MaxQueryDistance = 1.0e6f;
// Longer rays are not remembered: the colliders along them cost more to list than to test.
constexpr float MaxRememberedRay = 100.0f;
// Up to this many colliders within a ray's reach are tested one by one.
constexpr size_t MaxTestedEach = 16;
// Far more than a ray's rounding, round the stretch of it that a caller wants hits on.
constexpr float NeededRoom = 1e-3f;

struct RayCollector final : btCollisionWorld::RayResultCallback {
    RayCollector(const WorldImpl& w, const QueryFilter& f, bool all, std::vector<SweepHit>& into)
        : world(w), filter(f), keepAll(all), hits(into) {
        hits.clear();
    }

    // A body none of whose parts the filter takes would have every hit refused: not tested.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!mayAccept(filter, proxy)) return false;
        const auto* tag = static_cast<const ObjectTag*>(static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
        if (tag->collider) return true;
        const auto& parts = tag->body->children;
        return std::any_of(parts.begin(), parts.end(), [this](const ColliderNative* c) { return filter.Accepts(*c); });
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderNative* c = world.ColliderOf(r.m_collisionObject, child);
        if (!c || !filter.Accepts(*c)) return m_closestHitFraction;
        const btVector3 normal =
            normalInWorldSpace ? r.m_hitNormalLocal : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        auto it = std::find_if(hits.begin(), hits.end(), [c](const SweepHit& h) { return h.collider == c; });
        if (it == hits.end()) {
            hits.push_back(SweepHit{c, r.m_hitFraction, Vector3(0.0f), FromBt(normal)});
        } else if (r.m_hitFraction < it->fraction) {
            it->fraction = r.m_hitFraction;
            it->normal = FromBt(normal);
        }
        m_collisionObject = r.m_collisionObject;
        if (keepAll) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }

    const WorldImpl& world;
    const QueryFilter& filter;
    bool keepAll;
    std::vector<SweepHit>& hits;
};

struct ContactCollector final : btCollisionWorld::ContactResultCallback, TouchesSeen {
    ContactCollector(const WorldImpl& w, const QueryFilter& f, const btCollisionObject& p, Contacts& into)
        : world(w), filter(f), probe(p), found(into) {
        found.clear();
    }

    bool Touched(const btCollisionObject& object) const override {
        const ColliderNative* c = world.ColliderOf(&object, -1);
        return std::any_of(found.begin(), found.end(), [c](const auto& f) { return f.first == c; });
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override { return mayAccept(filter, proxy); }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        if (point.getDistance() > 0.0f) return 0;
        const bool probeFirst = w0->getCollisionObject() == &probe;
        const btCollisionObjectWrapper* other = probeFirst ? w1 : w0;
        ColliderNative* c = world.ColliderOf(other->getCollisionObject(), probeFirst ? index1 : index0);
        if (!c || !filter.Accepts(*c)) return 0;
        // The normal points from the second object to the first; push the probe out along it.
        const btVector3 out = (probeFirst ? point.m_normalWorldOnB : -point.m_normalWorldOnB) * -point.getDistance();
        auto it = std::find_if(found.begin(), found.end(), [c](const auto& f) { return f.first == c; });
        if (it == found.end())
            found.emplace_back(c, out);
        else if (out.length2() > it->second.length2())
            it->second = out;
        return 0;
    }

    const WorldImpl& world;
    const QueryFilter& filter;
    const btCollisionObject& probe;
    Contacts& found;
};

// A move whose direction is this close to a surface's plane (the cosine to its normal)
// runs along it: contact points of a mesh's triangles lean a little either way.
constexpr btScalar AlongSurface = 0.05f;

struct SweepCollector final : ClosestSweepCallback {
    SweepCollector(const WorldImpl& w, const QueryFilter& f) : world(w), filter(f) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return mayAccept(filter, proxy); }

    bool Takes(const btCollisionObject& object, int triangleIndex, const btVector3& normal) const override {
        const ColliderNative* c = world.ColliderOf(&object, triangleIndex);
        if (!c || !filter.Accepts(*c)) return false;
        return facing.isZero() || !(normal.normalized().dot(facing) > -AlongSurface);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        const btVector3 normal = normalInWorldSpace
                                     ? r.m_hitNormalLocal
                                     : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (r.m_hitFraction >= m_closestHitFraction || !Takes(*r.m_hitCollisionObject, child, normal)) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        hit = SweepHit{world.ColliderOf(r.m_hitCollisionObject, child), r.m_hitFraction, FromBt(r.m_hitPointLocal),
                       FromBt(normal.normalized())};
        return r.m_hitFraction;
    }

    const WorldImpl& world;
    const QueryFilter& filter;
    btVector3 facing{0, 0, 0};   // the move; zero: every hit counts
    std::optional<SweepHit> hit;
};

const btDbvtVolume& leafOf(const btCollisionObject& object) {
    return static_cast<const btDbvtProxy*>(object.getBroadphaseHandle())->leaf->volume;
}

// Bullet's ray test of the colliders listed, each as its walk of the broadphase would meet it:
// where the ray crosses the bounds the broadphase keeps for it.
void rayTestEach(const btVector3& from, const btVector3& to, const std::vector<Neighbour>& around,
                 btCollisionWorld::RayResultCallback& callback) {
    btVector3 direction = to - from;
    direction.normalize();
    btVector3 inverse;
    unsigned int signs[3];
    for (int i = 0; i < 3; ++i) {
        inverse[i] = direction[i] == btScalar(0.0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1.0) / direction[i];
        signs[i] = inverse[i] < 0.0;
    }
    const btScalar lambdaMax = direction.dot(to - from);
    const btTransform fromPose(btMatrix3x3::getIdentity(), from), toPose(btMatrix3x3::getIdentity(), to);
    for (const Neighbour& n : around) {
        btCollisionObject& object = *n.tag->collider->standalone;
        const btDbvtVolume& leaf = leafOf(object);
        const btVector3 bounds[2] = {leaf.Mins(), leaf.Maxs()};
        btScalar tmin = 1.0f;
        if (!btRayAabb2(from, inverse, signs, bounds, tmin, 0.0f, lambdaMax)) continue;
        if (!callback.needsCollision(object.getBroadphaseHandle())) continue;
        // The collector keeps the nearest hit of each collider alone.
        const btCollisionShape* shape = object.getCollisionShape();
        if (shape->getShapeType() == SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE &&
            RayTestMesh(from, to, object, static_cast<const btScaledBvhTriangleMeshShape&>(*shape), callback, true))
            continue;
        btCollisionWorld::rayTestSingle(fromPose, toPose, &object, shape, object.getWorldTransform(), callback);
    }
}

// Bullet's contact test of the probe against the colliders listed, each as its walk of the
// broadphase would meet it (where the bounds the broadphase keeps for it meet the probe's), the
// meshes among them culled: its second walk is spared. Each collider's touch is found on its own,
// so the order they are met in changes nothing.
void contactTestEach(btCollisionWorld& world, btCollisionObject& probe, const std::vector<Neighbour>& around,
                     btCollisionWorld::ContactResultCallback& callback, const TouchesSeen* seen, TriangleCache& cache) {
    btVector3 lo, hi;
    probe.getCollisionShape()->getAabb(probe.getWorldTransform(), lo, hi);
    const btDbvtVolume bounds = btDbvtVolume::FromMM(lo, hi);
    for (const Neighbour& n : around) {
        btCollisionObject& object = *n.tag->collider->standalone;
        if (!Intersect(leafOf(object), bounds) || !callback.needsCollision(object.getBroadphaseHandle())) continue;
        CulledContactPair(world, probe, object, callback, seen, &cache);
    }
}

}  // namespace

ColliderNative* WorldImpl::ColliderOf(const btCollisionObject* object, int childIndex) const {
    const auto* tag = static_cast<const ObjectTag*>(object->getUserPointer());
    if (!tag) return nullptr;
    if (tag->collider) return tag->collider;
    if (!tag->body) return nullptr;
    const auto& children = tag->body->children;
    if (childIndex >= 0 && childIndex < static_cast<int>(children.size())) return children[childIndex];
    return children.size() == 1 ? children.front() : nullptr;
}

void WorldImpl::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, const QueryFilter& filter, bool all,
                        std::vector<RaycastHit>& out, float needed) {
    out.clear();
    const float length = glm::length(direction);
    if (!(length > 1e-7f) || !(maxDistance > 0.0f)) return;
    const Vector3 dir = direction / length;
    const float distance = std::min(maxDistance, MaxQueryDistance);
    const btVector3 from = ToBt(origin), to = ToBt(origin + dir * distance);
    const QueryKey key = RayKeyOf(from, to, ToBt(dir), distance, filter, all);
    const bool mayRemember = distance <= MaxRememberedRay;
    const std::uint64_t layers = mayRemember ? LayersChanged(filter.mask) : 0;
    if (mayRemember)
        if (const std::vector<RaycastHit>* known = memory->rays.Recall(key, layers)) {
            out.assign(known->begin(), known->end());
            return;
        }
    // Where the first stretch wanted is clear of the bounds of all it could hit (with room for
    // rounding), no hit there can be found: nothing is wanted, and nothing is tested.
    // That it is clear is remembered as long as the layers stand, as a query of its own.
    if (needed < distance) {
        const btVector3 end = from + ToBt(dir) * std::max(needed, 0.0f);
        QueryKey stretch = key;
        stretch.shapeType = -2;
        stretch.to.setOrigin(end);
        stretch.hash = HashOf(stretch);
        if (mayRemember && memory->rays.Recall(stretch, layers)) return;
        btVector3 lo = from, hi = from;
        lo.setMin(end);
        hi.setMax(end);
        const btVector3 room(NeededRoom, NeededRoom, NeededRoom);
        if (!AnyBoundsMeet(FromBt(lo - room), FromBt(hi + room), filter)) {
            if (mayRemember) memory->rays.Remember(stretch, {}, out, layers, true);
            return;
        }
    }
    // Every hit of a ray that wants them all is found collider by collider, whatever order
    // they are met in; the nearest hit alone is not (of two as near, the first met counts).
    const bool rememberable = mayRemember && (all ? GatherAnyOrder(*this, 0.0f, key, memory->around)
                                                  : Gather(broadphase, 0.0f, key, memory->around, false));
    // With one collider or none to meet, the order they are met in cannot matter either.
    const bool anyOrder = all || memory->around.size() <= 1;
    if (rememberable) {
        if (memory->around.empty()) {
            // Nothing it could hit has bounds on its way: no hit, known as long as its layers stand.
            memory->rays.Remember(key, memory->around, out, layers, true);
            return;
        }
        if (const std::vector<RaycastHit>* known = memory->rays.Recall(key, memory->around, layers)) {
            out.assign(known->begin(), known->end());
            return;
        }
    }
    RayCollector collector(*this, filter, all, memory->rayHits);
    // A long list (a long ray across the ground) is left to the broadphase: its walk looks
    // only at the cells the ray crosses. A short one is tested as that walk would meet it; the
    // nearest hit's list holds the colliders in the walk's own order (both walks of the tree
    // take a node's second child first).
    if (rememberable && memory->around.size() <= MaxTestedEach)
        rayTestEach(from, to, memory->around, collector);
    else
        world.rayTest(from, to, collector);
    std::sort(collector.hits.begin(), collector.hits.end(), [](const SweepHit& a, const SweepHit& b) {
        return a.fraction != b.fraction ? a.fraction < b.fraction : a.collider->serial < b.collider->serial;
    });
    if (!all && collector.hits.size() > 1) collector.hits.resize(1);
    for (const SweepHit& h : collector.hits) {
        RaycastHit hit;
        hit.distance = distance * h.fraction;
        hit.point = origin + dir * hit.distance;
        hit.normal = glm::length(h.normal) > 0.0f ? glm::normalize(h.normal) : h.normal;
        hit.collider = h.collider->collider;
        hit.object = &h.collider->collider->Object();
        out.push_back(hit);
    }
    if (rememberable) memory->rays.Remember(key, memory->around, out, layers, anyOrder);
}

const Contacts& WorldImpl::Penetrations(const btCollisionObject& probe, const QueryFilter& filter, bool anyTouch) {
    const btTransform& at = probe.getWorldTransform();
    // Answers that know only which colliders are touched are remembered apart.
    const std::optional<QueryKey> key = KeyOf(*probe.getCollisionShape(), at, at, filter, anyTouch);
    // Each collider's touch is found on its own: the order colliders are met in changes nothing,
    // so an answer holds while nothing on the layers asked for has changed.
    const std::uint64_t layers = key ? LayersChanged(filter.mask) : 0;
    if (key)
        if (const Contacts* known = memory->contacts.Recall(*key, layers)) return *known;
    const bool rememberable = key && GatherAnyOrder(*this, ReachOf(*probe.getCollisionShape()), *key, memory->around);
    if (rememberable) {
        if (memory->around.empty()) {
            memory->contactsFound.clear();
            memory->contacts.Remember(*key, memory->around, memory->contactsFound, layers, true);
            return memory->contactsFound;
        }
        if (const Contacts* known = memory->contacts.Recall(*key, memory->around, layers)) return *known;
    }
    ContactCollector collector(*this, filter, probe, memory->contactsFound);
    auto& tested = const_cast<btCollisionObject&>(probe);
    const TouchesSeen* seen = anyTouch ? &collector : nullptr;
    if (rememberable)
        contactTestEach(world, tested, memory->around, collector, seen, memory->triangles);
    else
        CulledContactTest(world, tested, collector, seen, &memory->triangles);
    std::sort(collector.found.begin(), collector.found.end(),
              [](const auto& a, const auto& b) { return a.first->serial < b.first->serial; });
    if (rememberable) memory->contacts.Remember(*key, memory->around, collector.found, layers, true);
    return collector.found;
}

void WorldImpl::OverlapSphere(const Vector3& center, float radius, const QueryFilter& filter, std::vector<Collider*>& out) {
    out.clear();
    if (!(radius > 0.0f)) return;
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    for (const auto& [c, push] : Penetrations(probe, filter, true)) out.push_back(c->collider);
}

std::optional<SweepHit> WorldImpl::Sweep(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                                         const QueryFilter& filter, bool onlyFacing) {
    const std::optional<QueryKey> key = KeyOf(shape, from, to, filter, onlyFacing);
    const bool rememberable = key && Gather(broadphase, ReachOf(shape), *key, memory->around);
    if (rememberable)
        if (const std::optional<SweepHit>* known = memory->sweeps.Recall(*key, memory->around)) return *known;
    SweepCollector collector(*this, filter);
    if (onlyFacing && !(to.getOrigin() - from.getOrigin()).fuzzyZero())
        collector.facing = (to.getOrigin() - from.getOrigin()).normalized();
    CulledSweepTest(world, shape, from, to, collector, 0.0f, &memory->triangles, &memory->sweeping);
    if (rememberable) memory->sweeps.Remember(*key, memory->around, collector.hit);
    return collector.hit;
}

}  // namespace platform::physics_detail
