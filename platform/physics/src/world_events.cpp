// Trigger and contact events from the contact manifolds of the last step.
#include "world_impl.h"

#include "platform/runtime/engine.h"

namespace platform::physics_detail {

namespace {

Vector3 velocityAt(const ColliderNative& c, const btVector3& point) {
    if (!c.body) return Vector3(0.0f);
    const btRigidBody& body = *c.body->body;
    return FromBt(body.getVelocityInLocalPoint(point - body.getCenterOfMassPosition()));
}

enum class EventKind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };

struct PendingEvent {
    EventKind kind;
    WorldImpl::Touch touch;
};

// A collider an earlier handler destroyed (or asked to destroy) gets no more events; one it
// deactivated or disabled still hears that it left, but nothing else.
bool goingAway(const Collider& c) {
    if (c.IsDestroyed()) return true;
    for (const SceneObject* o = &c.Object(); o; o = o->Parent())
        if (o->IsPendingDestroy()) return true;
    return false;
}

bool deliverable(const Weak<Collider>& weak, bool leaving) {
    const Collider* c = weak.Get();
    return c && !goingAway(*c) && (leaving || c->IsActiveAndEnabled());
}

void raise(const PendingEvent& e) {
    const bool leaving = e.kind == EventKind::TriggerExit || e.kind == EventKind::CollisionExit;
    if (!deliverable(e.touch.a, leaving) || !deliverable(e.touch.b, leaving)) return;
    // Each side's handlers are handed the other collider in turn: none of them may free it
    // under the next one, so immediate destroys wait until this event is delivered.
    Engine& engine = e.touch.a.Get()->GetEngine();
    engine.HoldImmediateDestroys();
    const auto both = [&](auto&& call) {
        call(*e.touch.a.Get(), *e.touch.b.Get(), e.touch.contactA);
        // The first side's handlers may have destroyed or switched off either collider.
        if (deliverable(e.touch.a, leaving) && deliverable(e.touch.b, leaving))
            call(*e.touch.b.Get(), *e.touch.a.Get(), e.touch.contactB);
    };
    switch (e.kind) {
        case EventKind::TriggerEnter: both([](Collider& self, Collider& other, const Collision&) { self.TriggerEntered(other); }); break;
        case EventKind::TriggerStay: both([](Collider& self, Collider& other, const Collision&) { self.TriggerStayed(other); }); break;
        case EventKind::TriggerExit: both([](Collider& self, Collider& other, const Collision&) { self.TriggerExited(other); }); break;
        case EventKind::CollisionEnter: both([](Collider& self, Collider&, const Collision& c) { self.CollisionEntered(c); }); break;
        case EventKind::CollisionExit: both([](Collider& self, Collider&, const Collision& c) { self.CollisionExited(c); }); break;
    }
    engine.ReleaseImmediateDestroys();
}

}  // namespace

void WorldImpl::raiseEvents() {
    std::map<std::pair<std::uint64_t, std::uint64_t>, Touch> now;
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            if (p.getDistance() > 0.0f) continue;
            ColliderNative* c0 = ColliderOf(m->getBody0(), p.m_index0);
            ColliderNative* c1 = ColliderOf(m->getBody1(), p.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            const bool swap = c0->serial > c1->serial;
            ColliderNative* a = swap ? c1 : c0;
            ColliderNative* b = swap ? c0 : c1;
            const auto key = std::make_pair(a->serial, b->serial);
            if (now.count(key)) continue;
            // The manifold's normal points from its second object to its first.
            const Vector3 normalToward0 = FromBt(p.m_normalWorldOnB);
            const Vector3 normalTowardA = swap ? -normalToward0 : normalToward0;
            const btVector3 point = p.getPositionWorldOnB();
            Touch t;
            t.a = a->alive;
            t.b = b->alive;
            t.trigger = a->collider->IsTrigger() || b->collider->IsTrigger();
            const Vector3 va = velocityAt(*a, point), vb = velocityAt(*b, point);
            t.contactA = Collision{b->collider, FromBt(point), normalTowardA, vb - va};
            t.contactB = Collision{a->collider, FromBt(point), -normalTowardA, va - vb};
            now.emplace(key, std::move(t));
        }
    }

    std::vector<PendingEvent> events;
    for (const auto& [key, t] : now) {
        const bool was = touching.count(key) > 0;
        if (t.trigger)
            events.push_back({was ? EventKind::TriggerStay : EventKind::TriggerEnter, t});
        else if (!was)
            events.push_back({EventKind::CollisionEnter, t});
    }
    for (const auto& [key, t] : touching)
        if (!now.count(key)) events.push_back({t.trigger ? EventKind::TriggerExit : EventKind::CollisionExit, t});
    touching = std::move(now);
    for (const PendingEvent& e : events) raise(e);
}

}  // namespace platform::physics_detail
