// Trigger and contact events from the contact manifolds of the last step.
#include "world_impl.h"

#include "platform/runtime/engine.h"

#include <algorithm>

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

// Where and how fast a and b meet at the point, as each sees it; `swap`: a is the manifold's second object.
void describe(WorldImpl::Touch& t, const ColliderNative& a, const ColliderNative& b, bool swap, const btManifoldPoint& p) {
    // The manifold's normal points from its second object to its first.
    const Vector3 normalToward0 = FromBt(p.m_normalWorldOnB);
    const Vector3 normalTowardA = swap ? -normalToward0 : normalToward0;
    const btVector3 point = p.getPositionWorldOnB();
    t.trigger = a.collider->IsTrigger() || b.collider->IsTrigger();
    const Vector3 va = velocityAt(a, point), vb = velocityAt(b, point);
    t.contactA.point = FromBt(point);
    t.contactA.normal = normalTowardA;
    t.contactA.relativeVelocity = vb - va;
    t.contactB.point = FromBt(point);
    t.contactB.normal = -normalTowardA;
    t.contactB.relativeVelocity = va - vb;
}

}  // namespace

void WorldImpl::raiseEvents() {
    // Every point where two colliders touch, in the order of the manifolds and their points.
    touchPoints.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            if (p.getDistance() > 0.0f) continue;
            ColliderNative* c0 = ColliderOf(m->getBody0(), p.m_index0);
            ColliderNative* c1 = ColliderOf(m->getBody1(), p.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            const TouchKey key = c0->serial < c1->serial ? TouchKey(c0->serial, c1->serial) : TouchKey(c1->serial, c0->serial);
            touchPoints.push_back({key, static_cast<int>(touchPoints.size()), &p, c0, c1});
        }
    }
    // A pair is seen at its first such point.
    std::sort(touchPoints.begin(), touchPoints.end(),
              [](const TouchPoint& x, const TouchPoint& y) { return x.key != y.key ? x.key < y.key : x.order < y.order; });

    // The pairs touching now, in their keys' order, each with what it was found touching before;
    // then those that touched before and touch no more.
    std::vector<PendingEvent> events, exits;
    touchingBefore.swap(touching);
    touching.clear();
    auto before = touchingBefore.begin();
    const auto leave = [&exits](std::pair<TouchKey, Touch>& left) {
        exits.push_back({left.second.trigger ? EventKind::TriggerExit : EventKind::CollisionExit, std::move(left.second)});
    };
    for (size_t k = 0; k < touchPoints.size(); ++k) {
        const TouchPoint& seen = touchPoints[k];
        if (k > 0 && touchPoints[k - 1].key == seen.key) continue;
        for (; before != touchingBefore.end() && before->first < seen.key; ++before) leave(*before);
        const bool was = before != touchingBefore.end() && before->first == seen.key;
        const bool swap = seen.first->serial > seen.second->serial;
        ColliderNative& a = swap ? *seen.second : *seen.first;
        ColliderNative& b = swap ? *seen.first : *seen.second;
        Touch& t = touching.emplace_back(seen.key, Touch{}).second;
        if (was) {
            t = std::move(before->second);   // the same two colliders
            ++before;
        } else {
            t.a = a.alive;
            t.b = b.alive;
            t.contactA.other = b.collider;
            t.contactB.other = a.collider;
        }
        describe(t, a, b, swap, *seen.point);
        if (t.trigger)
            events.push_back({was ? EventKind::TriggerStay : EventKind::TriggerEnter, t});
        else if (!was)
            events.push_back({EventKind::CollisionEnter, t});
    }
    for (; before != touchingBefore.end(); ++before) leave(*before);
    touchingBefore.clear();
    for (const PendingEvent& e : events) raise(e);
    for (const PendingEvent& e : exits) raise(e);
}

}  // namespace platform::physics_detail
