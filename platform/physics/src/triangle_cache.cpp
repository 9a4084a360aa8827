#include "triangle_cache.h"

#include <BulletCollision/CollisionShapes/btOptimizedBvh.h>

#include <bit>

namespace platform::physics_detail {

struct TriangleCache::Mesh {
    const btCollisionObject* object = nullptr;   // none: the slot is free
    std::uint64_t build = 0;
    const btScaledBvhTriangleMeshShape* shape = nullptr;
    const btBvhTriangleMeshShape* child = nullptr;
    const btQuantizedBvh* tree = nullptr;
    std::uint32_t scaling[3] = {};
    int nodes = 0;
    std::vector<int> slotOf;                 // per node of the tree: its triangle's slot, -1 until met
    std::vector<PreparedTriangle> slots;     // room for every leaf, so none moves once placed
    std::uint64_t used = 0;
};

namespace {

std::uint32_t bitsOf(btScalar v) { return std::bit_cast<std::uint32_t>(v); }

// The box Bullet's scaled mesh hands to the mesh under it: lo..hi taken out of the scaling,
// the ends swapped along an axis scaled by a negative, worked out as Bullet does.
void unscaled(const btVector3& scaling, const btVector3& lo, const btVector3& hi, btVector3& outLo, btVector3& outHi) {
    const btVector3 inverse(1.f / scaling.getX(), 1.f / scaling.getY(), 1.f / scaling.getZ());
    for (int i = 0; i < 3; ++i) {
        outLo[i] = scaling[i] >= 0. ? lo[i] * inverse[i] : hi[i] * inverse[i];
        outHi[i] = scaling[i] <= 0. ? lo[i] * inverse[i] : hi[i] * inverse[i];
    }
    outLo[3] = 0.f;
    outHi[3] = 0.f;
}

}  // namespace

TriangleCache::TriangleCache(BuildOf buildOf, size_t meshes) : _buildOf(std::move(buildOf)), _meshes(meshes) {}
TriangleCache::~TriangleCache() = default;

TriangleCache::Mesh* TriangleCache::meshOf(const btCollisionObject& object, const btScaledBvhTriangleMeshShape& mesh,
                                           std::uint64_t build) {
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
    // Only a tree Bullet walks node by node, in the order of its node array.
    if (!tree || !const_cast<btQuantizedBvh*>(tree)->isQuantized()) return nullptr;
    const QuantizedNodeArray& nodes = const_cast<btQuantizedBvh*>(tree)->getQuantizedNodeArray();
    if (nodes.size() == 0) return nullptr;
    const int count = nodes[0].isLeafNode() ? 1 : nodes[0].getEscapeIndex();
    if (count < 1 || count > nodes.size()) return nullptr;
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
    m.slotOf.assign(static_cast<size_t>(count), -1);
    m.slots.clear();
    m.slots.reserve(static_cast<size_t>(count + 1) / 2);
    m.used = ++_clock;
    return &m;
}

bool TriangleCache::Find(const btCollisionObject& object, const btScaledBvhTriangleMeshShape& mesh, const btVector3& lo,
                         const btVector3& hi, std::vector<const PreparedTriangle*>& out) {
    out.clear();
    const std::uint64_t build = _buildOf ? _buildOf(object) : 0;
    if (build == 0) return false;
    Mesh* m = meshOf(object, mesh, build);
    if (!m) return false;
    auto& tree = const_cast<btQuantizedBvh&>(*m->tree);
    const QuantizedNodeArray& nodes = tree.getQuantizedNodeArray();

    // Bullet's walk: the query's box quantised by the tree, a node's subtree passed by where
    // its box does not overlap that, the leaves that do met in the array's order.
    btVector3 treeLo, treeHi;
    unscaled(mesh.getLocalScaling(), lo, hi, treeLo, treeHi);
    unsigned short queryLo[3], queryHi[3];
    tree.quantizeWithClamp(queryLo, treeLo, 0);
    tree.quantizeWithClamp(queryHi, treeHi, 1);
    _leaves.clear();
    bool unmet = false;
    for (int i = 0; i < m->nodes;) {
        const btQuantizedBvhNode& node = nodes[i];
        const bool overlap =
            testQuantizedAabbAgainstQuantizedAabb(queryLo, queryHi, node.m_quantizedAabbMin, node.m_quantizedAabbMax) != 0;
        const bool leaf = node.isLeafNode();
        if (leaf && overlap) {
            _leaves.push_back(i);
            unmet = unmet || m->slotOf[static_cast<size_t>(i)] < 0;
        }
        i += overlap || leaf ? 1 : node.getEscapeIndex();
    }

    if (unmet) {
        // The corners as Bullet reads and scales them, for the leaves met the first time.
        struct Read final : btTriangleCallback {
            void processTriangle(btVector3* triangle, int part, int index) override {
                PreparedTriangle t;
                t.corners[0] = triangle[0];
                t.corners[1] = triangle[1];
                t.corners[2] = triangle[2];
                t.part = part;
                t.index = index;
                found.push_back(t);
            }
            std::vector<PreparedTriangle> found;
        } read;
        mesh.processAllTriangles(&read, lo, hi);
        ++_reads;
        // Bullet met other triangles than this walk (a tree walked another way): not kept.
        bool same = read.found.size() == _leaves.size();
        for (size_t k = 0; same && k < _leaves.size(); ++k) {
            const btQuantizedBvhNode& node = nodes[_leaves[k]];
            same = node.getPartId() == read.found[k].part && node.getTriangleIndex() == read.found[k].index;
        }
        if (!same) {
            m->object = nullptr;
            m->used = 0;
            return false;
        }
        for (size_t k = 0; k < _leaves.size(); ++k) {
            int& slot = m->slotOf[static_cast<size_t>(_leaves[k])];
            if (slot >= 0) continue;
            if (m->slots.size() == m->slots.capacity()) {   // more leaves than the tree has room for
                m->object = nullptr;
                m->used = 0;
                return false;
            }
            PreparedTriangle& t = read.found[k];
            t.reach = TriangleReach::Prepare(t.corners);
            slot = static_cast<int>(m->slots.size());
            m->slots.push_back(t);
        }
    }
    out.reserve(_leaves.size());
    for (int leaf : _leaves) out.push_back(&m->slots[static_cast<size_t>(m->slotOf[static_cast<size_t>(leaf)])]);
    return true;
}

}  // namespace platform::physics_detail
