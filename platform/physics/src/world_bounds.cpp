// Whether any collider's broadphase bounds meet a box: what a query inside the box could ever hit.
#include "world_impl.h"

namespace platform::physics_detail {

bool WorldImpl::AnyBoundsMeet(const Vector3& lo, const Vector3& hi, const QueryFilter& filter) {
    // Every proxy whose bounds meet the box is met; a ray or sweep meets at most those (and the
    // shapes inside them). A body counts where any of its parts is taken, as a query would judge
    // its hits part by part.
    struct Finder final : btBroadphaseAabbCallback {
        explicit Finder(const QueryFilter& f) : filter(f) {}
        bool process(const btBroadphaseProxy* proxy) override {
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            const auto* tag = static_cast<const ObjectTag*>(object->getUserPointer());
            if (!tag) return true;
            if (tag->collider && filter.Accepts(*tag->collider)) found = true;
            if (tag->body && tag->detect)
                for (const ColliderNative* part : tag->body->children)
                    if (filter.Accepts(*part)) found = true;
            return true;
        }
        const QueryFilter& filter;
        bool found = false;
    } finder(filter);
    broadphase.aabbTest(ToBt(lo), ToBt(hi), finder);
    return finder.found;
}

}  // namespace platform::physics_detail
