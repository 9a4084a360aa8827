#pragma once
// Sweeps and contact tests that give Bullet's own answers, to the bit, with less work
// against triangle meshes. Bullet tests every triangle whose bounds meet the shape's way
// (for a capsule on fine ground, dozens, each by an iterative closest-point search), though
// most lie plainly out of the shape's reach and, of a sweep's, all but one lose to a nearer
// hit. Here each mesh is handed to Bullet through a view of it that leaves out the
// triangles that cannot change the answer; Bullet does the rest as it would, meeting the
// same objects in the same order and the triangles it is given in theirs.
#include <btBulletDynamicsCommon.h>

#include <memory>

namespace platform::physics_detail {

class TriangleCache;

// A sweep's callback that keeps the nearest hit it takes. It takes a hit when `Takes` says so
// and the hit is nearer than `m_closestHitFraction`, which it then lowers to the hit's; any
// other hit changes nothing. What it ends with is then the first taken hit, in Bullet's order,
// among those nearest: which the sweep can find testing few of a mesh's triangles.
struct ClosestSweepCallback : btCollisionWorld::ConvexResultCallback {
    // Whether a hit of this triangle of `object` (-1: not a mesh's), with this normal in
    // world space, is taken where it is the nearest yet.
    virtual bool Takes(const btCollisionObject& object, int triangleIndex, const btVector3& normal) const = 0;
};

// What sweeps work in, kept from one to the next for its storage.
class SweepScratch {
public:
    SweepScratch();
    ~SweepScratch();
    SweepScratch(const SweepScratch&) = delete;
    SweepScratch& operator=(const SweepScratch&) = delete;
    struct Parts;
    Parts& parts() { return *_parts; }

private:
    std::unique_ptr<Parts> _parts;
};

// As btCollisionWorld::convexSweepTest; the meshes' triangles found in `cache` where it keeps them.
void CulledSweepTest(const btCollisionWorld& world, const btConvexShape& shape, const btTransform& from,
                     const btTransform& to, ClosestSweepCallback& callback, btScalar allowedPenetration,
                     TriangleCache* cache = nullptr, SweepScratch* scratch = nullptr);

// What a contact test that asks only which objects the probe touches already knows.
struct TouchesSeen {
    virtual ~TouchesSeen() = default;
    // Whether the callback was given a touch of `object` (a point at distance zero or less)
    // it keeps: the rest of that object's triangles may be left out.
    virtual bool Touched(const btCollisionObject& object) const = 0;
};

// As btCollisionWorld::contactTest; with `seen`, no more of a mesh once it is touched.
void CulledContactTest(btCollisionWorld& world, btCollisionObject& probe, btCollisionWorld::ContactResultCallback& callback,
                       const TouchesSeen* seen = nullptr, TriangleCache* cache = nullptr);
// That test's part for one object it meets (one the callback needs): as contactPairTest.
void CulledContactPair(btCollisionWorld& world, btCollisionObject& probe, btCollisionObject& object,
                       btCollisionWorld::ContactResultCallback& callback, const TouchesSeen* seen = nullptr,
                       TriangleCache* cache = nullptr);

}  // namespace platform::physics_detail
