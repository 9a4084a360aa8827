#pragma once
// The triangles of the ground's meshes that a walker's sweeps meet, kept from one sweep to
// the next. Bullet finds a sweep's triangles walking the mesh's tree and, for each one it
// meets, reading its corners through the mesh's arrays and scaling them, which costs a
// walker more than the sweep's own tests of them. Here the walk is the same walk over the
// tree's own nodes, so it meets the same triangles in the same order, and the corners, as
// Bullet gave them the first time, are kept with what the reach tests derive from them.
// A mesh is kept for one build of its triangles: a dig (a refit) or a new shape is a new build.
#include "triangle_reach.h"
#include "triangle_reader.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace platform::physics_detail {

// A triangle as Bullet hands it to a query of the mesh, and as the reach tests read it.
struct PreparedTriangle {
    btVector3 corners[3];   // in the scaled mesh's frame
    int part = 0;
    int index = 0;

    static void Read(const btVector3* triangle, int part, int index, PreparedTriangle& into);
    // Worked out from the corners when first asked for: of a mesh read whole after a dig, most
    // triangles are never near a query before the next.
    const TriangleReach::Triangle& Reach() const {
        if (!_prepared) {
            _reach = TriangleReach::Prepare(corners);
            _prepared = true;
        }
        return _reach;
    }

private:
    mutable TriangleReach::Triangle _reach;
    mutable bool _prepared = false;
};

using TriangleReader = TrianglesReader<PreparedTriangle>;

// The triangles a mesh hands on to a query of a box, in the order it hands them, read once and
// kept for as long as that build of the mesh stands and what is asked of them lies in the box:
// the cache keeps a whole mesh's this way, a ball resting on a mesh those of a box round it.
class KeptTriangles {
public:
    // The triangles `mesh` hands on for lo..hi (in its own frame), in place of those kept.
    void Read(const btConcaveShape& mesh, const btVector3& lo, const btVector3& hi);
    void Forget();
    // Whether those kept are of `mesh`, read for a box holding all of lo..hi.
    bool Hold(const btCollisionShape& mesh, const btVector3& lo, const btVector3& hi) const;
    const std::vector<PreparedTriangle>& Triangles() const { return _triangles; }
    void Reserve(size_t triangles) { _triangles.reserve(triangles); }

private:
    const btCollisionShape* _from = nullptr;   // none: nothing kept
    btVector3 _lo{0, 0, 0}, _hi{0, 0, 0};
    std::vector<PreparedTriangle> _triangles;
};

class TriangleCache {
public:
    // A number that is new with each build of an object's triangles (a new shape, a refit);
    // 0 where none is known, and nothing of that object is kept.
    using BuildOf = std::function<std::uint64_t(const btCollisionObject&)>;
    explicit TriangleCache(BuildOf buildOf, size_t meshes = 8);
    ~TriangleCache();
    TriangleCache(const TriangleCache&) = delete;
    TriangleCache& operator=(const TriangleCache&) = delete;

    // The triangles of `mesh`, the shape of `object`, that Bullet's own processAllTriangles
    // over lo..hi (in the scaled mesh's frame) would hand on, in the same order, into `out`
    // (which holds until the next Find).
    // False where this mesh is not one kept (no build known, a tree Bullet walks another
    // way), or not kept yet and not to be kept for this query: Bullet's own walk is then the way.
    // A mesh is kept for the walkers' sweeps; the probes and the sensors' overlap tests, which
    // may reach over more meshes than are kept, only use what the sweeps keep.
    bool Find(const btCollisionObject& object, const btScaledBvhTriangleMeshShape& mesh, const btVector3& lo,
              const btVector3& hi, std::span<const PreparedTriangle* const>& out, bool keep = true);

    // How many meshes are kept at most.
    size_t Meshes() const;
    // How many times a mesh's triangles were read from Bullet: once per build of a mesh met,
    // while no more meshes are met than are kept.
    std::uint64_t Reads() const { return _reads; }

private:
    struct Mesh;
    Mesh* meshOf(const btCollisionObject& object, const btScaledBvhTriangleMeshShape& mesh, std::uint64_t build, bool keep);
    bool read(Mesh& m, const btScaledBvhTriangleMeshShape& mesh);

    BuildOf _buildOf;
    std::vector<Mesh> _meshes;
    std::uint64_t _clock = 0;
    std::uint64_t _reads = 0;
    std::vector<const PreparedTriangle*> _found;   // what the last Find found
};

}  // namespace platform::physics_detail
