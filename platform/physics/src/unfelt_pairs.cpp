#include "unfelt_pairs.h"

#include "world_impl.h"

namespace platform::physics_detail {

namespace {

// A collider standing on its own in the world, moved by code or resting, solid, with no one
// listening for its collision events.
const ColliderNative* unheardStandalone(const btCollisionObject& o) {
    if (!o.isStaticOrKinematicObject() || !o.hasContactResponse()) return nullptr;
    if (btRigidBody::upcast(&o)) return nullptr;
    const auto* tag = static_cast<const ObjectTag*>(o.getUserPointer());
    if (!tag || !tag->collider || tag->body) return nullptr;
    const Collider& c = *tag->collider->collider;
    if (c.IsTrigger() || c.CollisionEntered.SubscriberCount() > 0 || c.CollisionExited.SubscriberCount() > 0) return nullptr;
    return tag->collider;
}

}  // namespace

bool PairIsFelt(const btCollisionObject& a, const btCollisionObject& b) {
    const btCollisionShape* sa = a.getCollisionShape();
    const btCollisionShape* sb = b.getCollisionShape();
    // Only a convex shape against a triangle mesh: that algorithm makes its manifold with itself.
    const bool convexAgainstMesh = (sa->isConvex() && sb->isConcave()) || (sa->isConcave() && sb->isConvex());
    if (!convexAgainstMesh) return true;
    return !unheardStandalone(a) || !unheardStandalone(b);
}

void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (!dispatcher.needsCollision(a, b) || PairIsFelt(*a, *b)) {
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
        return;
    }
    if (!pair.m_algorithm) {
        btCollisionObjectWrapper wrapA(nullptr, a->getCollisionShape(), a, a->getWorldTransform(), -1, -1);
        btCollisionObjectWrapper wrapB(nullptr, b->getCollisionShape(), b, b->getWorldTransform(), -1, -1);
        pair.m_algorithm = dispatcher.findAlgorithm(&wrapA, &wrapB, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    }
    if (!pair.m_algorithm) return;
    // Points found while someone listened are let go: nobody hears of this pair any more.
    btManifoldArray manifolds;
    pair.m_algorithm->getAllContactManifolds(manifolds);
    for (int i = 0; i < manifolds.size(); ++i)
        if (manifolds[i]->getNumContacts() > 0) dispatcher.clearManifold(manifolds[i]);
}

}  // namespace platform::physics_detail
