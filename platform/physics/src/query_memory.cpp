#include "query_memory.h"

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
    return key;
}

btScalar ReachOf(const btCollisionShape& shape) {
    btVector3 centre;
    btScalar radius;
    shape.getBoundingSphere(centre, radius);
    return radius + centre.length();
}

bool Gather(btBroadphaseInterface& broadphase, btScalar distance, const QueryKey& key, std::vector<Neighbour>& out) {
    out.clear();
    const btVector3 reach(distance + Slack, distance + Slack, distance + Slack);
    btVector3 lo = key.from.getOrigin(), hi = lo;
    lo.setMin(key.to.getOrigin());
    hi.setMax(key.to.getOrigin());
    struct Collect final : btBroadphaseAabbCallback {
        Collect(const QueryFilter& f, std::vector<Neighbour>& o) : filter(f), out(o) {}
        bool process(const btBroadphaseProxy* proxy) override {
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            const auto* tag = static_cast<const ObjectTag*>(object->getUserPointer());
            if (!tag) return true;
            if (!tag->collider) {
                // A body's parts are judged one by one once hit: not kept track of here.
                if (tag->body && tag->detect) bodyNear = true;
                return true;
            }
            if (!filter.Accepts(*tag->collider)) return true;
            out.push_back(Neighbour{tag, tag->stamp, object->getWorldTransform(), proxy->m_aabbMin, proxy->m_aabbMax,
                                    tag->collider->collider->Object().Layer(), tag->collider->collider->IsTrigger()});
            return true;
        }
        const QueryFilter& filter;
        std::vector<Neighbour>& out;
        bool bodyNear = false;
    } collect(key.filter, out);
    broadphase.aabbTest(lo - reach, hi + reach, collect);
    return !collect.bodyNear;
}

}  // namespace platform::physics_detail
