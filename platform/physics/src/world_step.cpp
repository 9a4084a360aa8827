// One physics step: transforms in, simulation, poses out, then events.
#include "world_impl.h"

namespace platform::physics_detail {

void WorldImpl::SyncTransforms() {
    // Index loop: a changed scale rebuilds the shape, which may re-add natives. A transform
    // whose version is the one last synchronised has not moved: only its layer is looked at.
    // Read through the tag's object: every collider is looked at every step, and the
    // component itself need not be fetched for one that did not move.
    for (size_t i = 0; i < colliders.size(); ++i) {
        ColliderNative& c = *colliders[i];
        const Transform& t = c.tag.object->GetTransform();
        const std::uint64_t version = t.Version();
        if (version != c.syncedVersion) {
            if (t.LossyScale() != c.builtScale) {
                RebuildShape(*c.collider);
                continue;
            }
            if (c.standalone) placeStandaloneIfMoved(c);
            c.syncedVersion = version;
        }
        if (c.standalone) refreshLayer(c);
    }
    readBodyPoses();
}

void WorldImpl::placeStandaloneIfMoved(ColliderNative& c) {
    const Transform& t = c.collider->GetTransform();
    if (t.Position() != c.lastPosition || t.Rotation() != c.lastRotation) placeStandalone(c);
}

void WorldImpl::refreshLayer(ColliderNative& c) {
    const int layer = c.tag.object->Layer();
    if (layer != c.tag.layer) {
        c.tag.layer = layer;
        world.refreshBroadphaseProxy(c.standalone.get());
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
    }
}

void WorldImpl::writeBodyPoses() {
    for (auto& owned : bodies) {
        BodyNative& b = *owned;
        if (b.rigidBody->IsKinematic() || !b.body->isActive()) continue;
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
