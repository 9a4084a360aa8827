// One physics step: transforms in, simulation, poses out, then events.
#include "world_impl.h"

#include <algorithm>

namespace platform::physics_detail {

DynamicsWorld::DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                             btCollisionConfiguration* configuration)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration) {
    // The island manager Bullet made is replaced by one that numbers only what may move.
    if (m_ownsIslandManager) {
        m_islandManager->~btSimulationIslandManager();
        btAlignedFree(m_islandManager);
    }
    m_islandManager = &_islands;
    m_ownsIslandManager = false;
}

void DynamicsWorld::addCollisionObject(btCollisionObject* object, int group, int mask) {
    // A static body is kept too: a velocity set on it wakes it.
    if (btRigidBody::upcast(object) || !object->isStaticObject()) _mayMove.push_back(object);
    btDiscreteDynamicsWorld::addCollisionObject(object, group, mask);
}

void DynamicsWorld::removeCollisionObject(btCollisionObject* object) {
    std::erase(_mayMove, object);
    btDiscreteDynamicsWorld::removeCollisionObject(object);
}

void DynamicsWorld::removeRigidBody(btRigidBody* body) {
    std::erase(_mayMove, static_cast<btCollisionObject*>(body));
    btDiscreteDynamicsWorld::removeRigidBody(body);
}

const std::vector<btCollisionObject*>& DynamicsWorld::inWorldOrder() {
    const auto before = [](const btCollisionObject* a, const btCollisionObject* b) {
        return a->getWorldArrayIndex() < b->getWorldArrayIndex();
    };
    if (!std::is_sorted(_mayMove.begin(), _mayMove.end(), before)) std::sort(_mayMove.begin(), _mayMove.end(), before);
    return _mayMove;
}

void DynamicsWorld::updateAabbs() {
    if (getForceUpdateAllAabbs()) {
        btDiscreteDynamicsWorld::updateAabbs();
        return;
    }
    // In the order the full walk meets them: how the broadphase's tree grows, and so the order
    // it finds pairs in, follows the order bounds move.
    for (btCollisionObject* object : inWorldOrder())
        if (object->isActive()) updateSingleAabb(object);
}

void DynamicsWorld::saveKinematicState(btScalar timeStep) {
    for (btCollisionObject* object : _mayMove) {
        btRigidBody* body = btRigidBody::upcast(object);
        if (body && body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject())
            body->saveKinematicState(timeStep);
    }
}

// Each body able to merge islands gets the next number in the world's order, as Bullet's own
// walk numbers them; static and kinematic objects get none.
void DynamicsWorld::Islands::updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) {
    int index = 0;
    for (btCollisionObject* object : _world.inWorldOrder()) {
        if (!object->isStaticOrKinematicObject()) object->setIslandTag(index++);
        object->setCompanionId(-1);
        object->setHitFraction(1.0f);
    }
    initUnionFind(index);
    findUnions(dispatcher, world);
}

void DynamicsWorld::Islands::storeIslandActivationState(btCollisionWorld*) {
    int index = 0;
    for (btCollisionObject* object : _world.inWorldOrder()) {
        if (!object->isStaticOrKinematicObject()) {
            object->setIslandTag(getUnionFind().find(index));
            getUnionFind().getElement(index).m_sz = object->getWorldArrayIndex();   // where the island's walk finds it
            object->setCompanionId(-1);
            ++index;
        } else {
            object->setIslandTag(-1);
            object->setCompanionId(-2);
        }
    }
}

void ColliderWatch::Changed() {
    // Heard of every layer change, and a query reads the layer as it is now.
    world->NoteLayers(*native);
    if (!queued) world->QueueChanged(*native);
}

void WorldImpl::QueueChanged(ColliderNative& c) {
    c.watch.queued = true;
    changed.push_back(&c);
}

void WorldImpl::SyncTransforms() {
    // Only colliders whose transform or layer changed are looked at: the ground's thousand
    // cells stand still. They are looked at in the order they joined the world, as a walk over
    // every collider would meet them: rebuilt shapes and moved bounds then enter the
    // broadphase in the same order, and so does what the simulation makes of them.
    if (!changed.empty()) {
        syncing.swap(changed);
        std::sort(syncing.begin(), syncing.end(),
                  [](const ColliderNative* a, const ColliderNative* b) { return a->serial < b->serial; });
        for (ColliderNative* c : syncing) {
            c->watch.queued = false;
            syncCollider(*c);
        }
        syncing.clear();
    }
    readBodyPoses();
}

void WorldImpl::syncCollider(ColliderNative& c) {
    // Reading the transform here is what lets the watch hear of its next change.
    if (c.tag.object->GetTransform().LossyScale() != c.builtScale) {
        RebuildShape(*c.collider);
        return;
    }
    if (!c.standalone) return;
    placeStandaloneIfMoved(c);
    refreshLayer(c);
}

void WorldImpl::placeStandaloneIfMoved(ColliderNative& c) {
    const Transform& t = c.collider->GetTransform();
    if (t.Position() != c.lastPosition || t.Rotation() != c.lastRotation) placeStandalone(c);
}

void WorldImpl::refreshLayer(ColliderNative& c) {
    const int layer = c.tag.object->Layer();
    if (layer != c.tag.layer) {
        unlist(c);
        c.tag.layer = layer;
        list(c);
        NoteLayers(c);
        world.refreshBroadphaseProxy(c.standalone.get());
        // A body asleep on it must notice that it no longer holds it (or now does).
        wakeBodiesNear(*c.standalone);
    }
}

void WorldImpl::readBodyPoses() {
    for (auto& owned : bodies) {
        BodyNative& b = *owned;
        const Transform& t = b.rigidBody->GetTransform();
        const int layer = b.rigidBody->Object().Layer();
        if (layer != b.tag.layer) {
            b.tag.layer = layer;
            world.refreshBroadphaseProxy(b.body.get());
        }
        const std::uint64_t version = t.Version();
        if (version == b.syncedVersion) continue;
        b.syncedVersion = version;
        const Vector3 position = t.Position();
        const Quaternion rotation = t.Rotation();
        if (position == b.writtenPosition && rotation == b.writtenRotation) continue;
        const btTransform pose = ToBt(position, rotation);
        // A kinematic body keeps its previous pose as the interpolation pose: Bullet derives
        // its velocity from the two, so it pushes what it moves into.
        b.body->setWorldTransform(pose);
        if (!b.rigidBody->IsKinematic()) {
            b.body->setInterpolationWorldTransform(pose);
            b.body->activate(true);
        }
        world.updateSingleAabb(b.body.get());
        b.writtenPosition = position;
        b.writtenRotation = rotation;
        NoteLayers(b);
    }
}

void WorldImpl::writeBodyPoses() {
    for (auto& owned : bodies) {
        BodyNative& b = *owned;
        if (b.rigidBody->IsKinematic()) continue;
        // Whether or not it ends the step awake, the step may have moved it.
        NoteLayers(b);
        if (!b.body->isActive()) continue;
        const btTransform& pose = b.body->getWorldTransform();
        Transform& t = b.rigidBody->GetTransform();
        t.SetPosition(FromBt(pose.getOrigin()));
        t.SetRotation(FromBt(pose.getRotation()));
        b.writtenPosition = t.Position();
        b.writtenRotation = t.Rotation();
        b.syncedVersion = t.Version();
    }
}

void WorldImpl::Step(float dt) {
    if (dt <= 0.0f) return;
    SyncTransforms();
    // One step of exactly dt: the engine's fixed step is the only clock.
    world.stepSimulation(dt, 0, dt);
    writeBodyPoses();
    raiseEvents();
}

}  // namespace platform::physics_detail
