#pragma once
// The Bullet side of the physics world: the native objects behind colliders and bodies, the
// pair filter that applies layers, and the bookkeeping of trigger and contact pairs.
#include "ball_mesh_contacts.h"
#include "bullet_math.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "platform/physics/raycast_hit.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/weak.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform::physics_detail {

// A built shape and whatever it reads from (a mesh collider's triangles).
struct NativeShape {
    std::shared_ptr<void> source;   // declared first: outlives the shape that reads it
    std::unique_ptr<btCollisionShape> shape;
    bool concave = false;           // triangle meshes never join a body's compound
};

struct ColliderNative;
struct BodyNative;
struct QueryMemories;
struct WorldImpl;

// Queues its collider for the next synchronisation when the collider's transform or layer changed.
struct ColliderWatch final : TransformWatch {
    WorldImpl* world = nullptr;
    ColliderNative* native = nullptr;
    bool queued = false;

private:
    void Changed() override;
};

// The user pointer of every collision object in the world.
struct ObjectTag {
    SceneObject* object = nullptr;       // whose layer applies
    ColliderNative* collider = nullptr;  // a collider standing on its own ...
    BodyNative* body = nullptr;          // ... or a body made of several
    bool moving = false;                 // dynamic, kinematic or carried by a body
    bool detect = true;
    int layer = 0;                       // the layer the broadphase pairs were made with
    std::uint64_t stamp = 0;             // new with each build of the object or its bounds
};

struct ColliderNative {
    Collider* collider = nullptr;
    Weak<Collider> alive;
    std::uint64_t serial = 0;
    std::unique_ptr<NativeShape> shape;
    std::unique_ptr<btCollisionObject> standalone;   // null while part of a body
    bool standaloneMoving = false;                   // what `standalone` was added as
    ObjectTag tag;
    BodyNative* body = nullptr;
    int childIndex = -1;
    Vector3 builtScale{1.0f};
    int notedLayer = -1;   // the layer whose stamp it last renewed
    Vector3 lastPosition{0.0f};
    Quaternion lastRotation{1.0f, 0.0f, 0.0f, 0.0f};
    ColliderWatch watch;   // last: unlinks from the transform before anything else of this ends
};

struct BodyNative {
    RigidBody* rigidBody = nullptr;
    std::uint64_t serial = 0;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderNative*> children;
    ObjectTag tag;
    Vector3 writtenPosition{0.0f};
    Quaternion writtenRotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::uint64_t syncedVersion = 0;   // of the transform when its pose was last compared
};

class PairFilter final : public btOverlapFilterCallback {
public:
    explicit PairFilter(const LayerCollisionMatrix& matrix) : _matrix(matrix) {}
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

private:
    const LayerCollisionMatrix& _matrix;
};

// What a query accepts.
struct QueryFilter {
    LayerMask mask = AllLayers;
    QueryTriggers triggers = QueryTriggers::Ignore;
    const ColliderNative* exclude = nullptr;
    bool Accepts(const ColliderNative& c) const;
};

struct SweepHit {
    ColliderNative* collider = nullptr;
    float fraction = 1.0f;
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
};

// Bullet's world without its walks over every object each step: the thousand resting colliders
// of the ground are neither bodies nor awake and join no island, so saving kinematic poses,
// updating bounds and numbering islands look only at what was added able to move (every body,
// every object not static), in the world's own order. What those walks would write to a resting
// collider (no island, no solver body) it holds from the start, and nothing else writes it.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                  btCollisionConfiguration* configuration);
    void addCollisionObject(btCollisionObject* object, int group = btBroadphaseProxy::StaticFilter,
                            int mask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter) override;
    void removeCollisionObject(btCollisionObject* object) override;
    void removeRigidBody(btRigidBody* body) override;
    void updateAabbs() override;

protected:
    void saveKinematicState(btScalar timeStep) override;

private:
    class Islands final : public btSimulationIslandManager {
    public:
        explicit Islands(DynamicsWorld& world) : _world(world) {}
        void updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) override;
        void storeIslandActivationState(btCollisionWorld* world) override;

    private:
        DynamicsWorld& _world;
    };

    // The objects that may move, sorted by their place in the world's list (removals reorder it).
    const std::vector<btCollisionObject*>& inWorldOrder();

    std::vector<btCollisionObject*> _mayMove;
    Islands _islands{*this};
};

struct WorldImpl {
    WorldImpl();
    ~WorldImpl();
    WorldImpl(const WorldImpl&) = delete;
    WorldImpl& operator=(const WorldImpl&) = delete;

    // --- membership (world_members.cpp)
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void RebuildShape(Collider& collider);
    void UpdateExtent(Collider& collider);
    void AddBody(RigidBody& body);
    void RemoveBody(RigidBody& body);
    void ApplyBodySettings(RigidBody& body);
    ColliderNative* Find(const Collider& collider) const;
    BodyNative* Find(const RigidBody& body) const;
    btRigidBody* NativeBody(const RigidBody& body) const;
    void RefreshAllProxies();

    // --- what each layer's queries could see change (world_members.cpp)
    void NoteLayers(ColliderNative& c);   // its layer now and the one it last had
    void NoteLayers(const BodyNative& b);
    std::uint64_t LayersChanged(LayerMask mask) const;
    // Whether a collider the filter takes (a body's, or one on its own) has broadphase bounds
    // meeting the box (world_bounds.cpp).
    bool AnyBoundsMeet(const Vector3& lo, const Vector3& hi, const QueryFilter& filter);

    // --- stepping (world_step.cpp)
    void SyncTransforms();
    void Step(float dt);
    void QueueChanged(ColliderNative& c);

    // --- queries (world_queries.cpp)
    ColliderNative* ColliderOf(const btCollisionObject* object, int childIndex) const;
    // Into `out`, cleared first. Where only hits within `needed` of the origin are wanted and
    // nothing it could hit has bounds that near, `out` may be left empty without a test.
    void Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, const QueryFilter& filter, bool all,
                 std::vector<RaycastHit>& out, float needed = std::numeric_limits<float>::infinity());
    std::vector<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                    const QueryFilter& filter, bool all) {
        std::vector<RaycastHit> out;
        Raycast(origin, direction, maxDistance, filter, all, out);
        return out;
    }
    void OverlapSphere(const Vector3& center, float radius, const QueryFilter& filter, std::vector<Collider*>& out);
    // With `onlyFacing`, a surface the move runs along or leaves (its normal not against
    // the move) does not stop it: a shape resting on or touching a surface can still step
    // up from it and slide along it.
    std::optional<SweepHit> Sweep(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                                  const QueryFilter& filter, bool onlyFacing = false);
    // Collision objects near (inside the bounds of) the shape at `at`, for depenetration.
    // With `anyTouch` only the colliders count: a push is that of some touch, not the deepest.
    // The list is valid until the next query.
    const std::vector<std::pair<ColliderNative*, btVector3>>& Penetrations(const btCollisionObject& probe,
                                                                           const QueryFilter& filter, bool anyTouch = false);

    btDefaultCollisionConfiguration configuration;
    BallMeshContacts ballMeshContacts;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    DynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    LayerCollisionMatrix matrix;
    PairFilter filter{matrix};
    Vector3 gravity{0.0f, -9.81f, 0.0f};

    std::vector<std::unique_ptr<ColliderNative>> colliders;   // in the order they were added
    std::unordered_map<const Collider*, ColliderNative*> colliderIndex;
    std::vector<std::unique_ptr<BodyNative>> bodies;
    std::unordered_map<const RigidBody*, BodyNative*> bodyIndex;
    std::uint64_t nextSerial = 1;
    int movingStandalones = 0;   // standalone objects added as moving (kinematic)
    // One clock numbers every change a query could see: each build of a collider's object or
    // bounds (ObjectTag::stamp) and, per layer, the last change on it (PhysicsWorld::LayersChanged).
    // The query memory tells a known answer from a stale one by these alone.
    std::uint64_t clock = 0;
    std::array<std::uint64_t, LayerCount> layerStamps{};
    std::unique_ptr<QueryMemories> memory;   // of the last queries' answers
    // Colliders whose transform or layer changed since the last synchronisation; only these are
    // looked at again (a collider reads its transform when looked at, so it hears the next change).
    std::vector<ColliderNative*> changed;
    std::vector<ColliderNative*> syncing;   // the batch being synchronised, kept for its storage
    // The standalone colliders on each layer (the one their proxy was made with), by serial: a
    // query for the few zones or coins of a layer looks at those, not at the ground's cells.
    std::array<std::vector<ColliderNative*>, LayerCount> onLayer;

    // Pairs of colliders touching after the last step, keyed by their serials, in the keys' order.
    using TouchKey = std::pair<std::uint64_t, std::uint64_t>;
    struct Touch {
        Weak<Collider> a, b;
        bool trigger = false;
        Collision contactA, contactB;   // as seen from a and from b
    };
    std::vector<std::pair<TouchKey, Touch>> touching;
    // A point of the last step's manifolds where two colliders touch, the `order`th found.
    struct TouchPoint {
        TouchKey key;
        int order = 0;
        const btManifoldPoint* point = nullptr;
        ColliderNative* first = nullptr;   // the manifold's first object's collider
        ColliderNative* second = nullptr;
    };
    // Scratch of the events' own, kept for its storage.
    std::vector<TouchPoint> touchPoints;
    std::vector<std::pair<TouchKey, Touch>> touchingBefore;
    std::vector<btRigidBody*> wakeList;   // scratch of wakeFewBodiesNear

private:
    void attach(ColliderNative& c, BodyNative* body);
    void rebuildCompound(BodyNative& b);
    void addStandalone(ColliderNative& c);
    void removeStandalone(ColliderNative& c);
    // No body and no moving collider in the world: the pair filter turns down every pair.
    bool nothingMoves() const { return bodies.empty() && movingStandalones == 0; }
    void placeStandalone(ColliderNative& c);
    // Bodies asleep on a static collider that moved or changed must notice.
    void wakeBodiesNear(const btCollisionObject& object);
    // Those whose bounds meet either of two boxes (where a collider was and where it is now).
    void wakeBodiesNear(const btVector3& lo0, const btVector3& hi0, const btVector3& lo1, const btVector3& hi1);
    // The same, by each body's bounds; false, having woken none, where the tree's walk must tell.
    bool wakeFewBodiesNear(const btDbvtVolume& a, const btDbvtVolume& b);
    void readBodyPoses();
    void writeBodyPoses();
    void syncCollider(ColliderNative& c);
    void placeStandaloneIfMoved(ColliderNative& c);
    void refreshLayer(ColliderNative& c);
    void list(ColliderNative& c);
    void unlist(ColliderNative& c);
    void raiseEvents();
};

// The world pose of a collider's shape: its object's pose with the centre offset.
btTransform ShapePose(const Collider& collider, const Vector3& scale);

}  // namespace platform::physics_detail
