#include "triangle_cache.h"

#include "mesh_walk.h"

#include <BulletCollision/CollisionShapes/btOptimizedBvh.h>

#include <bit>
#include <cmath>

namespace platform::physics_detail {

struct TriangleCache::Mesh {
    const btCollisionObject* object = nullptr;   // none: the slot is free
    std::uint64_t build = 0;
    const btScaledBvhTriangleMeshShape* shape = nullptr;
    const btBvhTriangleMeshShape* child = nullptr;
    const btQuantizedBvh* tree = nullptr;
    std::uint32_t scaling[3] = {};
    int nodes = 0;
    bool read = false;                               // its triangles read
    std::vector<const PreparedTriangle*> slotOf;     // per node of the tree: its leaf's triangle
    KeptTriangles slots;                             // in the order the leaves are met
    std::uint64_t used = 0;
};

namespace {

std::uint32_t bitsOf(btScalar v) { return std::bit_cast<std::uint32_t>(v); }

}  // namespace

void PreparedTriangle::Read(const btVector3* triangle, int part, int index, PreparedTriangle& t) {
    t.corners[0] = triangle[0];
    t.corners[1] = triangle[1];
    t.corners[2] = triangle[2];
    t.part = part;
    t.index = index;
    t._prepared = false;
}

void KeptTriangles::Read(const btConcaveShape& mesh, const btVector3& lo, const btVector3& hi) {
    _triangles.clear();
    TriangleReader reading(_triangles);
    mesh.processAllTriangles(&reading, lo, hi);
    _from = &mesh;
    _lo = lo;
    _hi = hi;
}

void KeptTriangles::Forget() {
    _triangles.clear();
    _from = nullptr;
}

bool KeptTriangles::Hold(const btCollisionShape& mesh, const btVector3& lo, const btVector3& hi) const {
    return _from == &mesh && lo.x() >= _lo.x() && lo.y() >= _lo.y() && lo.z() >= _lo.z() && hi.x() <= _hi.x() &&
           hi.y() <= _hi.y() && hi.z() <= _hi.z();
}

TriangleCache::TriangleCache(BuildOf buildOf, size_t meshes) : _buildOf(std::move(buildOf)), _meshes(meshes) {}
TriangleCache::~TriangleCache() = default;

size_t TriangleCache::Meshes() const { return _meshes.size(); }

TriangleCache::Mesh* TriangleCache::meshOf(const btCollisionObject& object, const btScaledBvhTriangleMeshShape& mesh,
                                           std::uint64_t build, bool keep) {
    const btVector3& scaling = mesh.getLocalScaling();
    const auto* child = mesh.getChildShape();
    const btQuantizedBvh* tree = const_cast<btBvhTriangleMeshShape*>(child)->getOptimizedBvh();
    Mesh* oldest = &_meshes.front();
    for (Mesh& m : _meshes) {
        if (m.object == &object && m.build == build && m.shape == &mesh && m.child == child && m.tree == tree &&
            m.scaling[0] == bitsOf(scaling.x()) && m.scaling[1] == bitsOf(scaling.y()) && m.scaling[2] == bitsOf(scaling.z())) {
            m.used = ++_clock;
            return &m;
        }
        if (m.used < oldest->used) oldest = &m;
    }
    if (!keep) return nullptr;
    // Only a tree Bullet walks node by node, in the order of its node array, under a scaling
    // that can be taken out of a box.
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(scaling[i]) || scaling[i] == btScalar(0)) return nullptr;
    const int count = WalkedNodes(tree);
    if (count == 0) return nullptr;
    Mesh& m = *oldest;
    m.object = &object;
    m.build = build;
    m.shape = &mesh;
    m.child = child;
    m.tree = tree;
    m.scaling[0] = bitsOf(scaling.x());
    m.scaling[1] = bitsOf(scaling.y());
    m.scaling[2] = bitsOf(scaling.z());
    m.nodes = count;
    m.read = false;
    m.slotOf.assign(static_cast<size_t>(count), nullptr);
    m.slots.Forget();
    m.slots.Reserve(static_cast<size_t>(count + 1) / 2);
    m.used = ++_clock;
    return &m;
}

// Every triangle of the mesh, read once through Bullet's own walk over all of it: the corners
// as it gives them to a query, each kept by the leaf that a walk over the nodes meets it at.
bool TriangleCache::read(Mesh& m, const btScaledBvhTriangleMeshShape& mesh) {
    const btVector3 everywhere(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
    m.slots.Read(mesh, -everywhere, everywhere);
    const std::vector<PreparedTriangle>& slots = m.slots.Triangles();
    ++_reads;
    // The leaves in the order a walk meets them; Bullet must have met the same.
    const QuantizedNodeArray& nodes = const_cast<btQuantizedBvh*>(m.tree)->getQuantizedNodeArray();
    size_t k = 0;
    bool same = true;
    for (int i = 0; i < m.nodes && same; ++i) {
        const btQuantizedBvhNode& node = nodes[i];
        if (!node.isLeafNode()) continue;
        same = k < slots.size() && node.getPartId() == slots[k].part && node.getTriangleIndex() == slots[k].index;
        if (same) m.slotOf[static_cast<size_t>(i)] = &slots[k++];
    }
    if (!same || k != slots.size()) {   // a tree walked another way: not kept
        m.object = nullptr;
        m.used = 0;
        return false;
    }
    m.read = true;
    return true;
}

bool TriangleCache::Find(const btCollisionObject& object, const btScaledBvhTriangleMeshShape& mesh, const btVector3& lo,
                         const btVector3& hi, std::span<const PreparedTriangle* const>& out, bool keep) {
    out = {};
    _found.clear();
    const std::uint64_t build = _buildOf ? _buildOf(object) : 0;
    if (build == 0) return false;
    Mesh* m = meshOf(object, mesh, build, keep);
    if (!m) return false;
    auto& tree = const_cast<btQuantizedBvh&>(*m->tree);
    const QuantizedNodeArray& nodes = tree.getQuantizedNodeArray();

    // Bullet's walk: the query's box quantised by the tree, a node's subtree passed by where
    // its box does not overlap that, the leaves that do met in the array's order.
    btVector3 treeLo, treeHi;
    UnscaledBox(mesh.getLocalScaling(), lo, hi, treeLo, treeHi);
    unsigned short queryLo[3], queryHi[3];
    tree.quantizeWithClamp(queryLo, treeLo, 0);
    tree.quantizeWithClamp(queryHi, treeHi, 1);
    if (!m->read && !read(*m, mesh)) return false;
    // Boxes overlap as Bullet tests them (apart along no axis), told axis by axis: the ground's
    // nodes mostly lie apart across, so the horizontal axes first.
    const btQuantizedBvhNode* node = &nodes[0];
    const PreparedTriangle* const* slotOf = m->slotOf.data();
    const unsigned short x0 = queryLo[0], x1 = queryHi[0], y0 = queryLo[1], y1 = queryHi[1], z0 = queryLo[2], z1 = queryHi[2];
    for (int i = 0, end = m->nodes; i < end;) {
        const btQuantizedBvhNode& n = node[i];
        const bool overlap = x0 <= n.m_quantizedAabbMax[0] && x1 >= n.m_quantizedAabbMin[0] && z0 <= n.m_quantizedAabbMax[2] &&
                             z1 >= n.m_quantizedAabbMin[2] && y0 <= n.m_quantizedAabbMax[1] && y1 >= n.m_quantizedAabbMin[1];
        if (n.isLeafNode()) {
            if (overlap) _found.push_back(slotOf[i]);
            ++i;
        } else {
            i += overlap ? 1 : n.getEscapeIndex();
        }
    }
    out = _found;
    return true;
}

}  // namespace platform::physics_detail
