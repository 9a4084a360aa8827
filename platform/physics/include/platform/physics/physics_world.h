#pragma once
// The physics world, an engine module: engine.AddModule<PhysicsWorld>(). Each fixed step it
// takes the transforms that code changed, steps the simulation once, writes the bodies'
// poses back to their transforms and then raises trigger and contact events.
//
// Queries see colliders where the last physics step put them. Transforms that code changed
// after that are taken by the first query of a frame that had no step yet, or at once by
// SyncTransforms.
#include "platform/math/types.h"
#include "platform/physics/layers.h"
#include "platform/physics/raycast_hit.h"
#include "platform/runtime/engine_module.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

class Collider;
class Component;
class RigidBody;
class CharacterController;
namespace physics_detail {
struct WorldImpl;
}

class PhysicsWorld final : public EngineModule {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vector3 Gravity() const;
    void SetGravity(const Vector3& gravity);

    const LayerCollisionMatrix& CollisionMatrix() const;
    void SetCollisionMatrix(const LayerCollisionMatrix& matrix);
    void SetLayersCollide(int a, int b, bool collide);

    // The nearest hit along the ray within maxDistance.
    std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
                                      LayerMask mask = AllLayers, QueryTriggers triggers = QueryTriggers::Ignore);
    // As Raycast, for a caller that wants the hit only where it lies within `needed` of the
    // origin (as one asking whether something has sunk below a surface): where nothing the ray
    // could hit has bounds that near, nothing is tested and, unless the whole ray's answer is
    // known already, nothing returned. Any hit returned is Raycast's, to the bit.
    std::optional<RaycastHit> RaycastFor(float needed, const Vector3& origin, const Vector3& direction, float maxDistance,
                                         LayerMask mask = AllLayers, QueryTriggers triggers = QueryTriggers::Ignore);
    // Every collider the ray meets, nearest first, one hit (the nearest) per collider.
    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
                                       LayerMask mask = AllLayers, QueryTriggers triggers = QueryTriggers::Ignore);
    // Colliders that overlap the sphere, in the order they were added to the world.
    std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, LayerMask mask = AllLayers,
                                         QueryTriggers triggers = QueryTriggers::Ignore);
    // The same two into a list of the caller's, cleared first: one asking every frame keeps its storage.
    void RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask mask, QueryTriggers triggers,
                    std::vector<RaycastHit>& out);
    void OverlapSphere(const Vector3& center, float radius, LayerMask mask, QueryTriggers triggers, std::vector<Collider*>& out);
    // The first collider a sphere meets when swept along the direction. A collider that
    // already overlaps the sphere at its start is not reported.
    std::optional<RaycastHit> SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                         float maxDistance = Infinity, LayerMask mask = AllLayers,
                                         QueryTriggers triggers = QueryTriggers::Ignore);

    // Takes every transform changed by code into the world now.
    void SyncTransforms();
    // A stamp that is new whenever a collider on one of the layers may answer a query otherwise
    // than before: it joins or leaves, moves (or its body does), changes shape, layer or trigger
    // switch, or its body's detection (as the world stands after a query or SyncTransforms). The
    // queries remember their answers by it: one asked again with the same stamp and the same
    // arguments is answered from memory, so a caller asking every step need keep nothing itself.
    std::uint64_t LayersChanged(LayerMask mask) const;
    // One simulation step of dt seconds with its events (what the fixed step runs).
    void Step(float dt);

    void OnPollInput() override { _frameSynced = false; }
    void OnFixedStep(float dt) override { Step(dt); }

private:
    friend class Collider;
    friend class RigidBody;
    friend class MeshCollider;
    friend class CharacterController;
    void syncForQuery();

    std::unique_ptr<physics_detail::WorldImpl> _impl;
    bool _frameSynced = false;
};

}  // namespace platform
