#pragma once
// Bullet's walk of a scaled mesh's tree for the triangles in a box, done here so that it can
// stop. A contact test that asks only whether an object is touched wants none of its triangles
// after the first touch, but Bullet's own walk goes on to the end of the box, reading and
// scaling every triangle there. Up to where it stops, this walk hands on the triangles Bullet's
// would, in its order and to the bit: the box is quantised as Bullet quantises it, the nodes are
// passed in the order of the tree's node array, and each triangle's corners are read from the
// mesh's arrays and scaled as Bullet reads and scales them.
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <btBulletDynamicsCommon.h>

namespace platform::physics_detail {

// What tells the walk it may stop: asked after each triangle handed on.
struct WalkDone {
    virtual bool operator()() const = 0;

protected:
    ~WalkDone() = default;
};

// How many nodes of a quantized tree Bullet's stackless walks pass over (the root's escape
// index, or 1 for a lone leaf); 0 for a tree they do not walk that way: none, not quantized,
// or with a root that does not fit its node array.
int WalkedNodes(const btQuantizedBvh* tree);

// The box a scaled mesh hands down to the mesh under it: lo..hi taken out of the scaling, the
// ends swapped along an axis scaled by a negative, worked out as Bullet does.
void UnscaledBox(const btVector3& scaling, const btVector3& lo, const btVector3& hi, btVector3& outLo, btVector3& outHi);

// A mesh's triangles read from its arrays as the node callbacks of Bullet's tree walks read
// them: the corners last to first, each through the arrays' own scaling. Arrays of Bullet's own
// indexed kind hand out the same part's arrays every time and need no unlocking: those are taken
// once a part; any other kind is asked for each triangle, as Bullet asks.
class TriangleCorners {
public:
    explicit TriangleCorners(const btStridingMeshInterface& arrays);
    void Read(int part, int index, btVector3* out);

private:
    // A part of the arrays as those callbacks take them.
    struct Locked {
        const unsigned char* vertices = nullptr;
        const unsigned char* indices = nullptr;
        int stride = 0, indexStride = 0;
        PHY_ScalarType vertexType = PHY_FLOAT, indexType = PHY_INTEGER;

        void Lock(const btStridingMeshInterface& arrays, int part);
        void Corners(int index, const btVector3& scaling, btVector3* out) const;
    };

    const btStridingMeshInterface& _arrays;
    const bool _plain;
    const btVector3 _scaling;
    int _part = -1;
    Locked _locked;
};

// As mesh.processAllTriangles(&callback, lo, hi) (lo..hi in the scaled mesh's frame), but that
// no triangle is handed on once `done` says so. False, with nothing handed on, for a mesh whose
// tree or arrays this walk does not read as Bullet does: Bullet's own walk is then the way.
bool WalkTriangles(const btScaledBvhTriangleMeshShape& mesh, const btVector3& lo, const btVector3& hi,
                   btTriangleCallback& callback, const WalkDone& done);

}  // namespace platform::physics_detail
