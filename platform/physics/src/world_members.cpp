// Which native objects stand for which colliders and bodies, and how colliders join bodies.
#include "platform/physics/character_controller.h"
#include "platform/runtime/log.h"
#include "query_memory.h"
#include "unfelt_pairs.h"
#include "world_impl.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace platform::physics_detail {

namespace {

btScalar combine(btScalar a, btScalar b, int modeA, int modeB) {
    const auto valid = [](int m) { return m < 0 || m > 3 ? 0 : m; };
    switch (static_cast<PhysicsCombine>(std::max(valid(modeA), valid(modeB)))) {
        case PhysicsCombine::Minimum: return std::min(a, b);
        case PhysicsCombine::Multiply: return a * b;
        case PhysicsCombine::Maximum: return std::max(a, b);
        case PhysicsCombine::Average: break;
    }
    return (a + b) * 0.5f;
}

// Each object carries its combine modes in its user index: friction in bits 0-3, bounce in 4-7.
btScalar combinedFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return combine(a->getFriction(), b->getFriction(), a->getUserIndex() & 15, b->getUserIndex() & 15);
}
btScalar combinedRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return combine(a->getRestitution(), b->getRestitution(), (a->getUserIndex() >> 4) & 15,
                   (b->getUserIndex() >> 4) & 15);
}

void applyMaterial(btCollisionObject& object, const PhysicsMaterial& m) {
    object.setFriction(m.friction);
    object.setRestitution(m.bounciness);
    object.setUserIndex(static_cast<int>(m.frictionCombine) | (static_cast<int>(m.bounceCombine) << 4));
}

Vector3 absolute(const Vector3& v) { return Vector3(std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)); }

bool isCharacter(const Collider& c) { return dynamic_cast<const CharacterController*>(&c) != nullptr; }

}  // namespace

btTransform ShapePose(const Collider& collider, const Vector3& scale) {
    const Transform& t = collider.GetTransform();
    const Quaternion rotation = t.Rotation();
    return ToBt(t.Position() + rotation * (collider.Center() * scale), rotation);
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const auto* ta = static_cast<const ObjectTag*>(static_cast<btCollisionObject*>(a->m_clientObject)->getUserPointer());
    const auto* tb = static_cast<const ObjectTag*>(static_cast<btCollisionObject*>(b->m_clientObject)->getUserPointer());
    if (!ta || !tb) return true;
    if (!ta->detect || !tb->detect) return false;
    // Two resting static colliders never start or stop touching: no pair is kept for them.
    if (!ta->moving && !tb->moving) return false;
    return _matrix.Collide(ta->layer, tb->layer);
}

bool QueryFilter::Accepts(const ColliderNative& c) const {
    // The layer first: it turns down most of what a query meets.
    if (!MaskContains(mask, c.collider->Object().Layer())) return false;
    if (&c == exclude) return false;
    if (triggers == QueryTriggers::Ignore && c.collider->IsTrigger()) return false;
    return !(c.body && !c.body->tag.detect);
}

WorldImpl::WorldImpl() : memory(std::make_unique<QueryMemories>()) {
    // Bullet's combine hooks are plain functions of the two objects; these read each object's
    // own combine modes, so every world shares them safely.
    gCalculateCombinedFrictionCallback = &combinedFriction;
    gCalculateCombinedRestitutionCallback = &combinedRestitution;
    world.getPairCache()->setOverlapFilterCallback(&filter);
    dispatcher.setNearCallback(&NearCallback);
    ballMeshContacts.Install(dispatcher);
    // Static colliders keep their bounds until code moves them (see SyncTransforms).
    world.setForceUpdateAllAabbs(false);
    world.setGravity(ToBt(gravity));
}

WorldImpl::~WorldImpl() {
    for (auto& b : bodies)
        if (b->body && b->body->getBroadphaseHandle()) world.removeRigidBody(b->body.get());
    for (auto& c : colliders)
        if (c->standalone) world.removeCollisionObject(c->standalone.get());
}

void WorldImpl::NoteLayers(ColliderNative& c) {
    const auto note = [this](int layer) {
        if (layer >= 0 && layer < LayerCount) layerStamps[static_cast<size_t>(layer)] = ++clock;
    };
    note(c.notedLayer);
    c.notedLayer = c.tag.object->Layer();
    note(c.notedLayer);
}

void WorldImpl::NoteLayers(const BodyNative& b) {
    for (ColliderNative* child : b.children) NoteLayers(*child);
}

std::uint64_t WorldImpl::LayersChanged(LayerMask mask) const {
    // Each change takes the clock's next number: the latest of the layers' is new after any of them changed.
    std::uint64_t last = 0;
    for (LayerMask bits = mask; bits != 0; bits &= bits - 1) {
        const auto layer = static_cast<size_t>(std::countr_zero(bits));
        if (layer < layerStamps.size()) last = std::max(last, layerStamps[layer]);
    }
    return last;
}

ColliderNative* WorldImpl::Find(const Collider& collider) const {
    auto it = colliderIndex.find(&collider);
    return it == colliderIndex.end() ? nullptr : it->second;
}

BodyNative* WorldImpl::Find(const RigidBody& body) const {
    auto it = bodyIndex.find(&body);
    return it == bodyIndex.end() ? nullptr : it->second;
}

btRigidBody* WorldImpl::NativeBody(const RigidBody& body) const {
    BodyNative* b = Find(body);
    return b ? b->body.get() : nullptr;
}

namespace {
BodyNative* nearestBody(const WorldImpl& w, const Collider& collider) {
    if (w.bodies.empty()) return nullptr;   // the ground and every other static part of an island, as it is built
    for (const SceneObject* o = &collider.Object(); o; o = o->Parent())
        for (const auto& component : o->Components())
            if (auto* rb = dynamic_cast<const RigidBody*>(component.get()))
                if (BodyNative* b = w.Find(*rb)) return b;
    return nullptr;
}
}  // namespace

void WorldImpl::AddCollider(Collider& collider) {
    if (Find(collider)) return;
    auto owned = std::make_unique<ColliderNative>();
    ColliderNative& c = *owned;
    c.collider = &collider;
    c.alive = Weak<Collider>(&collider);
    c.serial = nextSerial++;
    c.tag.object = &collider.Object();
    c.tag.collider = &c;
    c.watch.world = this;
    c.watch.native = &c;
    c.watch.Watch(collider.GetTransform());
    c.builtScale = collider.GetTransform().LossyScale();   // read after watching: the next change is heard
    c.shape = collider.buildShape(absolute(c.builtScale));
    colliders.push_back(std::move(owned));
    colliderIndex[&collider] = &c;
    attach(c, nearestBody(*this, collider));
    NoteLayers(c);
}

void WorldImpl::RemoveCollider(Collider& collider) {
    ColliderNative* c = Find(collider);
    if (!c) return;
    NoteLayers(*c);
    if (BodyNative* b = c->body) {
        std::erase(b->children, c);
        c->body = nullptr;
        rebuildCompound(*b);
    }
    removeStandalone(*c);
    std::erase_if(touching, [s = c->serial](const auto& entry) { return entry.first.first == s || entry.first.second == s; });
    if (c->watch.queued) std::erase(changed, c);
    colliderIndex.erase(&collider);
    std::erase_if(colliders, [c](const auto& owned) { return owned.get() == c; });
}

void WorldImpl::RebuildShape(Collider& collider) {
    ColliderNative* c = Find(collider);
    if (!c) return;
    BodyNative* nearest = nearestBody(*this, collider);
    if (BodyNative* b = c->body) {
        std::erase(b->children, c);
        c->body = nullptr;
        rebuildCompound(*b);
    }
    removeStandalone(*c);
    c->builtScale = collider.GetTransform().LossyScale();
    c->shape = collider.buildShape(absolute(c->builtScale));
    attach(*c, nearest);
    NoteLayers(*c);
}

void WorldImpl::UpdateExtent(Collider& collider) {
    ColliderNative* c = Find(collider);
    if (c) NoteLayers(*c);
    if (c && c->standalone) {
        // Contacts remember points on the old triangles; drop them so they are found anew.
        wakeBodiesNear(*c->standalone);
        world.getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(c->standalone->getBroadphaseHandle(),
                                                                             &dispatcher);
        world.updateSingleAabb(c->standalone.get());
        wakeBodiesNear(*c->standalone);
        c->tag.stamp = ++clock;   // the triangles moved where they stand
    }
    if (c && c->body) rebuildCompound(*c->body);
}

void WorldImpl::attach(ColliderNative& c, BodyNative* nearest) {
    const bool solidPart = nearest && c.shape && c.shape->shape && !c.shape->concave && !c.collider->IsTrigger() &&
                           !isCharacter(*c.collider);
    BodyNative* joins = solidPart ? nearest : nullptr;
    if (c.body && c.body != joins) {
        BodyNative* old = c.body;
        std::erase(old->children, &c);
        c.body = nullptr;
        c.childIndex = -1;
        rebuildCompound(*old);
    }
    if (joins) {
        removeStandalone(c);
        if (c.body != joins) {
            c.body = joins;
            joins->children.push_back(&c);
            std::sort(joins->children.begin(), joins->children.end(),
                      [](const ColliderNative* a, const ColliderNative* b) { return a->serial < b->serial; });
            rebuildCompound(*joins);
        }
        return;
    }
    c.tag.moving = nearest != nullptr || isCharacter(*c.collider);
    removeStandalone(c);
    addStandalone(c);
}

void WorldImpl::addStandalone(ColliderNative& c) {
    if (!c.shape || !c.shape->shape) return;
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(c.shape->shape.get());
    object->setUserPointer(&c.tag);
    int flags = c.tag.moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (c.collider->IsTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    // Resting static colliders stay out of the per-step bounds update.
    object->forceActivationState(c.tag.moving ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    applyMaterial(*object, c.collider->Material());
    c.tag.layer = c.collider->Object().Layer();
    c.tag.stamp = ++clock;
    const Transform& t = c.collider->GetTransform();
    c.lastPosition = t.Position();
    c.lastRotation = t.Rotation();
    object->setWorldTransform(ShapePose(*c.collider, c.builtScale));
    // A new proxy is tested at once against every proxy its bounds overlap, and the pair
    // filter turns down every pair of two resting colliders. While nothing in the world
    // moves, a resting collider can make no pair, so the search is skipped: cells made where
    // they all overlap (before they are placed) would otherwise test every pair of them.
    // The proxy goes into the same tree in the same place either way.
    broadphase.m_deferedcollide = !c.tag.moving && nothingMoves();
    world.addCollisionObject(object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    broadphase.m_deferedcollide = false;
    c.standalone = std::move(object);
    list(c);
    c.standaloneMoving = c.tag.moving;
    if (c.standaloneMoving) ++movingStandalones;
    wakeBodiesNear(*c.standalone);
    NoteLayers(c);
}

void WorldImpl::removeStandalone(ColliderNative& c) {
    if (!c.standalone) return;
    NoteLayers(c);
    wakeBodiesNear(*c.standalone);
    world.removeCollisionObject(c.standalone.get());
    unlist(c);
    c.standalone.reset();
    if (c.standaloneMoving) --movingStandalones;
    c.standaloneMoving = false;
}

namespace {
bool bySerial(const ColliderNative* a, const ColliderNative* b) { return a->serial < b->serial; }
}  // namespace

void WorldImpl::list(ColliderNative& c) {
    auto& listed = onLayer[static_cast<size_t>(c.tag.layer)];
    listed.insert(std::lower_bound(listed.begin(), listed.end(), &c, bySerial), &c);
}

void WorldImpl::unlist(ColliderNative& c) {
    auto& listed = onLayer[static_cast<size_t>(c.tag.layer)];
    const auto it = std::lower_bound(listed.begin(), listed.end(), &c, bySerial);
    if (it != listed.end() && *it == &c) listed.erase(it);
}

void WorldImpl::placeStandalone(ColliderNative& c) {
    const Transform& t = c.collider->GetTransform();
    c.lastPosition = t.Position();
    c.lastRotation = t.Rotation();
    NoteLayers(c);
    const btBroadphaseProxy* proxy = c.standalone->getBroadphaseHandle();
    const btVector3 wasLo = proxy ? proxy->m_aabbMin : btVector3(0, 0, 0);
    const btVector3 wasHi = proxy ? proxy->m_aabbMax : btVector3(0, 0, 0);
    c.standalone->setWorldTransform(ShapePose(*c.collider, c.builtScale));
    world.updateSingleAabb(c.standalone.get());
    // Bodies near where it was and near where it is now wake, in one look: moving its own
    // bounds in the tree changes no body's bounds, and a body woken twice is woken once.
    if (proxy) wakeBodiesNear(wasLo, wasHi, proxy->m_aabbMin, proxy->m_aabbMax);
}

namespace {

bool finite(const btVector3& v) { return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z()); }
bool finite(const btDbvtVolume& v) { return finite(v.Mins()) && finite(v.Maxs()); }

// Up to this many bodies, each one's bounds are compared with the object's, not the tree walked.
constexpr size_t FewBodies = 32;

}  // namespace

void WorldImpl::wakeBodiesNear(const btCollisionObject& object) {
    const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (!proxy) return;
    wakeBodiesNear(proxy->m_aabbMin, proxy->m_aabbMax, proxy->m_aabbMin, proxy->m_aabbMax);
}

void WorldImpl::wakeBodiesNear(const btVector3& lo0, const btVector3& hi0, const btVector3& lo1, const btVector3& hi1) {
    if (bodies.empty()) return;
    const btDbvtVolume a = btDbvtVolume::FromMM(lo0, hi0);
    const btDbvtVolume b = btDbvtVolume::FromMM(lo1, hi1);
    if (bodies.size() <= FewBodies && wakeFewBodiesNear(a, b)) return;
    const auto wake = [](const btBroadphaseProxy* proxy) {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (auto* body = btRigidBody::upcast(o); body && !body->isStaticOrKinematicObject()) body->activate(true);
    };
    struct Waker final : btBroadphaseAabbCallback {
        decltype(wake)& call;
        explicit Waker(decltype(wake)& c) : call(c) {}
        bool process(const btBroadphaseProxy* proxy) override {
            call(proxy);
            return true;
        }
    };
    const bool same = lo0 == lo1 && hi0 == hi1;
    if (same || !finite(a) || !finite(b)) {
        Waker waker(wake);
        broadphase.aabbTest(lo0, hi0, waker);
        if (!same) broadphase.aabbTest(lo1, hi1, waker);
        return;
    }
    // One walk for the box round both: it meets every leaf either box's walk meets (a node
    // meeting a box meets any box round it), and of those a leaf is one that walk would meet
    // where its own bounds meet that box (a node's bounds hold its leaves'). A body whose bounds
    // are not all finite leaves that to the two walks; none is woken before that is known.
    struct EitherWaker final : btBroadphaseAabbCallback {
        std::vector<btRigidBody*>& found;
        const btDbvtVolume &a, &b;
        bool unsure = false;
        EitherWaker(std::vector<btRigidBody*>& list, const btDbvtVolume& x, const btDbvtVolume& y) : found(list), a(x), b(y) {}
        bool process(const btBroadphaseProxy* proxy) override {
            auto* body = btRigidBody::upcast(static_cast<btCollisionObject*>(proxy->m_clientObject));
            if (!body || body->isStaticOrKinematicObject()) return true;
            const btDbvtNode* leaf = static_cast<const btDbvtProxy*>(proxy)->leaf;
            if (!leaf || !finite(leaf->volume))
                unsure = true;
            else if (Intersect(leaf->volume, a) || Intersect(leaf->volume, b))
                found.push_back(body);
            return true;
        }
    };
    wakeList.clear();
    EitherWaker either(wakeList, a, b);
    btDbvtVolume both;
    Merge(a, b, both);
    broadphase.aabbTest(both.Mins(), both.Maxs(), either);
    if (either.unsure) {
        Waker waker(wake);
        broadphase.aabbTest(lo0, hi0, waker);
        broadphase.aabbTest(lo1, hi1, waker);
        return;
    }
    for (btRigidBody* body : wakeList) body->activate(true);
}

bool WorldImpl::wakeFewBodiesNear(const btDbvtVolume& a, const btDbvtVolume& b) {
    // The tree's walk meets a body where its leaf's bounds (grown as the tree keeps them for
    // what moves) meet the box: compared here one by one, the same bodies wake. Bounds
    // that are not all finite are left to the walk.
    if (!finite(a) || !finite(b)) return false;
    wakeList.clear();
    for (const auto& owned : bodies) {
        btRigidBody* body = owned->body.get();
        if (!body || body->isStaticOrKinematicObject()) continue;
        const auto* handle = static_cast<const btDbvtProxy*>(body->getBroadphaseHandle());
        if (!handle) continue;
        if (!handle->leaf || !finite(handle->leaf->volume)) return false;
        if (Intersect(handle->leaf->volume, a) || Intersect(handle->leaf->volume, b)) wakeList.push_back(body);
    }
    for (btRigidBody* body : wakeList) body->activate(true);
    return true;
}

void WorldImpl::rebuildCompound(BodyNative& b) {
    RigidBody& rb = *b.rigidBody;
    if (b.body && b.body->getBroadphaseHandle()) world.removeRigidBody(b.body.get());
    const Transform& t = rb.GetTransform();
    const btTransform bodyPose = ToBt(t.Position(), t.Rotation());
    const btTransform toBody = bodyPose.inverse();
    auto compound = std::make_unique<btCompoundShape>(true, std::max<int>(1, static_cast<int>(b.children.size())));
    for (size_t i = 0; i < b.children.size(); ++i) {
        ColliderNative& child = *b.children[i];
        child.childIndex = static_cast<int>(i);
        compound->addChildShape(toBody * ShapePose(*child.collider, child.builtScale), child.shape->shape.get());
    }
    if (!b.body) {
        btRigidBody::btRigidBodyConstructionInfo info(rb.Mass(), nullptr, compound.get());
        b.body = std::make_unique<btRigidBody>(info);
        b.body->setUserPointer(&b.tag);
        b.body->setWorldTransform(bodyPose);
        b.body->setInterpolationWorldTransform(bodyPose);
        b.writtenPosition = t.Position();
        b.writtenRotation = t.Rotation();
    } else {
        b.body->setCollisionShape(compound.get());
    }
    b.compound = std::move(compound);
    NoteLayers(b);
    ApplyBodySettings(rb);
}

void WorldImpl::ApplyBodySettings(RigidBody& rb) {
    BodyNative* found = Find(rb);
    if (!found || !found->body) return;
    BodyNative& b = *found;
    btRigidBody& body = *b.body;
    NoteLayers(b);
    if (body.getBroadphaseHandle()) world.removeRigidBody(&body);

    int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    btVector3 inertia(0, 0, 0);
    if (rb.IsKinematic()) {
        body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setMassProps(0, inertia);
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        body.setCollisionFlags(flags);
        if (b.compound->getNumChildShapes() > 0)
            b.compound->calculateLocalInertia(rb.Mass(), inertia);
        else
            inertia = btVector3(1, 1, 1) * (rb.Mass() / 6.0f);   // a unit cube's, for a body without shape
        body.setMassProps(rb.Mass(), inertia);
        body.forceActivationState(ACTIVE_TAG);
        body.setDeactivationTime(0);
    }
    body.updateInertiaTensor();
    if (rb.UseGravity())
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    else
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(rb.UseGravity() ? ToBt(gravity) : btVector3(0, 0, 0));
    body.setDamping(std::clamp(rb.Drag(), 0.0f, 1.0f), std::clamp(rb.AngularDrag(), 0.0f, 1.0f));
    const Freeze f = rb.Constraints();
    const auto factor = [f](Freeze axis) { return HasFreeze(f, axis) ? 0.0f : 1.0f; };
    body.setLinearFactor(btVector3(factor(Freeze::PositionX), factor(Freeze::PositionY), factor(Freeze::PositionZ)));
    body.setAngularFactor(btVector3(factor(Freeze::RotationX), factor(Freeze::RotationY), factor(Freeze::RotationZ)));
    applyMaterial(body, b.children.empty() ? PhysicsMaterial{} : b.children.front()->collider->Material());
    b.tag.moving = true;
    b.tag.detect = rb.DetectCollisions();
    b.tag.layer = rb.Object().Layer();
    world.addRigidBody(&body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
}

void WorldImpl::AddBody(RigidBody& rb) {
    if (Find(rb)) return;
    auto owned = std::make_unique<BodyNative>();
    BodyNative& b = *owned;
    b.rigidBody = &rb;
    b.serial = nextSerial++;
    b.tag.object = &rb.Object();
    b.tag.body = &b;
    bodies.push_back(std::move(owned));
    bodyIndex[&rb] = &b;
    rebuildCompound(b);
    // Colliders already in the world below this body now move with it.
    for (auto& c : colliders) {
        const SceneObject& o = c->collider->Object();
        if ((&o == &rb.Object() || o.IsDescendantOf(rb.Object())) && nearestBody(*this, *c->collider) == &b)
            attach(*c, &b);
    }
}

void WorldImpl::RemoveBody(RigidBody& rb) {
    BodyNative* b = Find(rb);
    if (!b) return;
    NoteLayers(*b);
    if (b->body->getBroadphaseHandle()) world.removeRigidBody(b->body.get());
    bodyIndex.erase(&rb);
    std::vector<ColliderNative*> orphans = std::move(b->children);
    b->children.clear();
    for (ColliderNative* c : orphans) {
        c->body = nullptr;
        c->childIndex = -1;
    }
    // Carried triggers and meshes stop moving too.
    for (auto& c : colliders)
        if (c->standalone && (c->collider->Object().IsDescendantOf(rb.Object()) || &c->collider->Object() == &rb.Object()))
            orphans.push_back(c.get());
    for (ColliderNative* c : orphans) attach(*c, nearestBody(*this, *c->collider));
    std::erase_if(bodies, [b](const auto& owned) { return owned.get() == b; });
}

void WorldImpl::RefreshAllProxies() {
    // Each proxy is made anew so that its pairs are judged again by the new matrix. While
    // nothing moves there is no pair to drop and none to make (see addStandalone): a game
    // setting its layer matrix up pair by pair at a scene's start would otherwise make every
    // proxy anew once for each of its calls.
    if (nothingMoves()) return;
    for (auto& c : colliders)
        if (c->standalone) world.refreshBroadphaseProxy(c->standalone.get());
    for (auto& b : bodies)
        if (b->body->getBroadphaseHandle()) world.refreshBroadphaseProxy(b->body.get());
}

}  // namespace platform::physics_detail
