#include "query_memory.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <algorithm>
#include <bit>
#include <cstdint>

namespace platform::physics_detail {

namespace {

// Bit for bit: -0 and 0 or two NaNs are not taken for one another.
bool same(btScalar a, btScalar b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
bool same(const btVector3& a, const btVector3& b) { return same(a.x(), b.x()) && same(a.y(), b.y()) && same(a.z(), b.z()); }
bool same(const btTransform& a, const btTransform& b) {
    return same(a.getOrigin(), b.getOrigin()) && same(a.getBasis()[0], b.getBasis()[0]) &&
           same(a.getBasis()[1], b.getBasis()[1]) && same(a.getBasis()[2], b.getBasis()[2]);
}
bool same(const Neighbour& a, const Neighbour& b) {
    return a.tag == b.tag && a.stamp == b.stamp && a.layer == b.layer && a.trigger == b.trigger && same(a.pose, b.pose) &&
           same(a.lo, b.lo) && same(a.hi, b.hi);
}
}  // namespace

bool Same(const QueryKey& a, const QueryKey& b) {
    return a.shapeType == b.shapeType && a.upAxis == b.upAxis && same(a.dimensions, b.dimensions) &&
           same(a.margin, b.margin) && same(a.from, b.from) && same(a.to, b.to) && a.filter.mask == b.filter.mask &&
           a.filter.triggers == b.filter.triggers && a.filter.exclude == b.filter.exclude && a.onlyFacing == b.onlyFacing;
}

namespace {
std::uint64_t mix(std::uint64_t hash, std::uint64_t value) {
    hash ^= value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
    return hash;
}
std::uint64_t mix(std::uint64_t hash, const btVector3& v) {
    for (int i = 0; i < 3; ++i) hash = mix(hash, std::bit_cast<std::uint32_t>(v[i]));
    return hash;
}
}  // namespace

std::uint64_t HashOf(const QueryKey& key) {
    // What tells one query from another: where it is and what it is made of.
    std::uint64_t hash = mix(mix(0, key.from.getOrigin()), key.to.getOrigin());
    hash = mix(mix(hash, key.dimensions), std::bit_cast<std::uint32_t>(key.margin));
    hash = mix(hash, static_cast<std::uint64_t>(key.shapeType) << 32 | static_cast<std::uint32_t>(key.upAxis));
    hash = mix(hash, static_cast<std::uint64_t>(key.filter.mask) << 8 | static_cast<std::uint64_t>(key.filter.triggers) << 1 |
                         (key.onlyFacing ? 1u : 0u));
    return mix(hash, reinterpret_cast<std::uintptr_t>(key.filter.exclude));
}

bool Same(const std::vector<Neighbour>& a, const std::vector<Neighbour>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!same(a[i], b[i])) return false;
    return true;
}

namespace {
// Beyond the reach Bullet itself looks in (the path widened by the shape's bounds), so that
// rounding in its tests never reaches a collider this list leaves out.
constexpr btScalar Slack = 0.05f;
// Up to this many colliders on the layers asked for, and bodies, are looked at one by one; more
// (the ground's cells, a crowd of bodies) are found through the broadphase.
constexpr size_t MaxListed = 64;

void reachOf(const QueryKey& key, btScalar distance, btVector3& lo, btVector3& hi) {
    const btVector3 reach(distance + Slack, distance + Slack, distance + Slack);
    lo = key.from.getOrigin();
    hi = lo;
    lo.setMin(key.to.getOrigin());
    hi.setMax(key.to.getOrigin());
    lo -= reach;
    hi += reach;
}

Neighbour neighbourOf(const ObjectTag& tag, const btCollisionObject& object, const btBroadphaseProxy& proxy) {
    return Neighbour{&tag, tag.stamp, object.getWorldTransform(), proxy.m_aabbMin, proxy.m_aabbMax,
                     tag.collider->collider->Object().Layer(), tag.collider->collider->IsTrigger()};
}

// Whether a query with this filter may be answered by a part of the body.
bool mayAnswer(const BodyNative& body, const QueryFilter& filter) {
    if (!body.tag.detect) return false;
    return std::any_of(body.children.begin(), body.children.end(), [&](const ColliderNative* c) { return filter.Accepts(*c); });
}

// The accepted colliders the broadphase meets, in its order, and whether it met a body that
// counts: any that detects, or with `anyBody` false only one with a part the filter accepts.
struct Collect final : btBroadphaseAabbCallback {
    Collect(const QueryFilter& f, std::vector<Neighbour>& o, bool any) : filter(f), out(o), anyBody(any) {}
    bool process(const btBroadphaseProxy* proxy) override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const auto* tag = static_cast<const ObjectTag*>(object->getUserPointer());
        if (!tag) return true;
        if (!tag->collider) {
            // A body's parts are judged one by one once hit: not kept track of here.
            if (tag->body && tag->detect && (anyBody || mayAnswer(*tag->body, filter))) bodyNear = true;
            return true;
        }
        if (filter.Accepts(*tag->collider)) out.push_back(neighbourOf(*tag, *object, *proxy));
        return true;
    }
    const QueryFilter& filter;
    std::vector<Neighbour>& out;
    bool anyBody;
    bool bodyNear = false;
};

// As the broadphase's tree tests its leaves: by the bounds it keeps for the object.
bool meets(const btCollisionObject& object, const btDbvtVolume& bounds) {
    const auto* proxy = static_cast<const btDbvtProxy*>(object.getBroadphaseHandle());
    return proxy && proxy->leaf && Intersect(proxy->leaf->volume, bounds);
}

}  // namespace

std::optional<QueryKey> KeyOf(const btCollisionShape& shape, const btTransform& from, const btTransform& to,
                              const QueryFilter& filter, bool onlyFacing) {
    QueryKey key;
    key.shapeType = shape.getShapeType();
    if (key.shapeType == CAPSULE_SHAPE_PROXYTYPE)
        key.upAxis = static_cast<const btCapsuleShape&>(shape).getUpAxis();
    else if (key.shapeType != SPHERE_SHAPE_PROXYTYPE)
        return std::nullopt;
    key.dimensions = static_cast<const btConvexInternalShape&>(shape).getImplicitShapeDimensions();
    key.margin = shape.getMargin();
    key.from = from;
    key.to = to;
    key.filter = filter;
    key.onlyFacing = onlyFacing;
    key.hash = HashOf(key);
    return key;
}

QueryKey RayKeyOf(const btVector3& from, const btVector3& to, const btVector3& direction, btScalar length,
                  const QueryFilter& filter, bool all) {
    QueryKey key;
    key.shapeType = -1;
    key.dimensions = direction;
    key.margin = length;
    key.from = btTransform(btMatrix3x3::getIdentity(), from);
    key.to = btTransform(btMatrix3x3::getIdentity(), to);
    key.filter = filter;
    key.onlyFacing = all;
    key.hash = HashOf(key);
    return key;
}

btScalar ReachOf(const btCollisionShape& shape) {
    btVector3 centre;
    btScalar radius;
    shape.getBoundingSphere(centre, radius);
    return radius + centre.length();
}

bool Gather(btBroadphaseInterface& broadphase, btScalar distance, const QueryKey& key, std::vector<Neighbour>& out,
            bool anyBody) {
    out.clear();
    btVector3 lo, hi;
    reachOf(key, distance, lo, hi);
    Collect collect(key.filter, out, anyBody);
    broadphase.aabbTest(lo, hi, collect);
    return !collect.bodyNear;
}

bool GatherAnyOrder(const WorldImpl& world, btScalar distance, const QueryKey& key, std::vector<Neighbour>& out) {
    out.clear();
    const QueryFilter& filter = key.filter;
    btVector3 lo, hi;
    reachOf(key, distance, lo, hi);
    size_t listed = 0;
    for (LayerMask bits = filter.mask; bits != 0; bits &= bits - 1)
        listed += world.onLayer[static_cast<size_t>(std::countr_zero(bits))].size();
    if (listed > MaxListed || world.bodies.size() > MaxListed) {
        Collect collect(filter, out, false);
        const_cast<btDbvtBroadphase&>(world.broadphase).aabbTest(lo, hi, collect);
        // Left in the broadphase's order: sorting a long list costs more than the answers it
        // would let be found again after the tree is rearranged.
        return !collect.bodyNear;
    }
    const btDbvtVolume bounds = btDbvtVolume::FromMM(lo, hi);
    for (const auto& body : world.bodies)
        if (body->body && meets(*body->body, bounds) && mayAnswer(*body, filter)) return false;
    const auto take = [&](const ColliderNative& c) {
        if (c.standalone && filter.Accepts(c) && meets(*c.standalone, bounds))
            out.push_back(neighbourOf(c.tag, *c.standalone, *c.standalone->getBroadphaseHandle()));
    };
    for (LayerMask bits = filter.mask; bits != 0; bits &= bits - 1)
        for (const ColliderNative* c : world.onLayer[static_cast<size_t>(std::countr_zero(bits))]) take(*c);
    // A collider whose object changed layer since the last synchronisation is still listed
    // on its old one.
    for (const ColliderNative* c : world.changed)
        if (!MaskContains(filter.mask, c->tag.layer)) take(*c);
    // Each layer's list is in order already; several, or a collider gone to another, are merged.
    const auto bySerial = [](const Neighbour& a, const Neighbour& b) { return a.tag->collider->serial < b.tag->collider->serial; };
    if (!std::is_sorted(out.begin(), out.end(), bySerial)) std::sort(out.begin(), out.end(), bySerial);
    return true;
}

}  // namespace platform::physics_detail
