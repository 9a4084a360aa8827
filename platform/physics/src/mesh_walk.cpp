/*
 * Finds the triangles of a scaled Bullet mesh whose tree leaves meet a box, and can stop partway.
 * WalkTriangles takes the box out of the scaling, quantises it to the tree's units and makes one
 * forward pass over the flat node array, skipping subtrees the box misses. TriangleCorners reads
 * the corners of each leaf met, and the mesh's scaling is applied before the callback gets them.
 * The order of the float operations matters, since another order could round to other bits.
 */
#include "mesh_walk.h"

#include <BulletCollision/CollisionShapes/btOptimizedBvh.h>

#include <typeinfo>

namespace platform::physics_detail {

void TriangleCorners::Locked::Lock(const btStridingMeshInterface& arrays, int part) {
    int vertexCount = 0, faces = 0;
    arrays.getLockedReadOnlyVertexIndexBase(&vertices, vertexCount, vertexType, stride, &indices, indexStride, faces, indexType, part);
}

void TriangleCorners::Locked::Corners(int index, const btVector3& scaling, btVector3* out) const {
    const unsigned char* face = indices + index * indexStride;
    for (int j = 2; j >= 0; --j) {
        const int at = indexType == PHY_SHORT     ? reinterpret_cast<const unsigned short*>(face)[j]
                       : indexType == PHY_INTEGER ? static_cast<int>(reinterpret_cast<const unsigned int*>(face)[j])
                                                  : face[j];
        if (vertexType == PHY_FLOAT) {
            const float* v = reinterpret_cast<const float*>(vertices + at * stride);
            out[j] = btVector3(v[0] * scaling.getX(), v[1] * scaling.getY(), v[2] * scaling.getZ());
        } else {
            const double* v = reinterpret_cast<const double*>(vertices + at * stride);
            // Each double is narrowed to btScalar before it is scaled; multiplying first could
            // round differently.
            out[j] = btVector3(btScalar(v[0]) * scaling.getX(), btScalar(v[1]) * scaling.getY(), btScalar(v[2]) * scaling.getZ());
        }
    }
}

int WalkedNodes(const btQuantizedBvh* tree) {
    auto* walked = const_cast<btQuantizedBvh*>(tree);
    if (!walked || !walked->isQuantized()) return 0;
    const QuantizedNodeArray& nodes = walked->getQuantizedNodeArray();
    if (nodes.size() == 0) return 0;
    // A leaf keeps its triangle where other nodes keep their escape index, so a lone leaf as root
    // is counted apart.
    const int count = nodes[0].isLeafNode() ? 1 : nodes[0].getEscapeIndex();
    return count < 1 || count > nodes.size() ? 0 : count;
}

void UnscaledBox(const btVector3& scaling, const btVector3& lo, const btVector3& hi, btVector3& outLo, btVector3& outHi) {
    const btVector3 inverse(1.f / scaling.getX(), 1.f / scaling.getY(), 1.f / scaling.getZ());
    for (int i = 0; i < 3; ++i) {
        // With scaling -2, lo 2 and hi 6 the inverse is -0.5 and the ends swap: outLo = 6 * -0.5 =
        // -3, outHi = 2 * -0.5 = -1.
        outLo[i] = scaling[i] >= 0. ? lo[i] * inverse[i] : hi[i] * inverse[i];
        outHi[i] = scaling[i] <= 0. ? lo[i] * inverse[i] : hi[i] * inverse[i];
    }
    outLo[3] = 0.f;
    outHi[3] = 0.f;
}

// The exact type is asked for: a derived class could override the locking, and its pointers could
// then not be kept between reads.
TriangleCorners::TriangleCorners(const btStridingMeshInterface& arrays)
    : _arrays(arrays), _plain(typeid(arrays) == typeid(btTriangleIndexVertexArray)), _scaling(arrays.getScaling()) {}

void TriangleCorners::Read(int part, int index, btVector3* out) {
    if (_plain) {
        if (part != _part) {
            _locked.Lock(_arrays, part);
            _part = part;
        }
        _locked.Corners(index, _scaling, out);
        return;
    }
    // The corners are copied out before the unlock, so no pointer into the arrays is used after
    // it.
    Locked locked;
    locked.Lock(_arrays, part);
    locked.Corners(index, _scaling, out);
    _arrays.unLockReadOnlyVertexBase(part);
}

bool WalkTriangles(const btScaledBvhTriangleMeshShape& mesh, const btVector3& lo, const btVector3& hi,
                   btTriangleCallback& callback, const WalkDone& done) {
    const btBvhTriangleMeshShape* child = mesh.getChildShape();
    if (!child || !child->getMeshInterface()) return false;
    auto* tree = const_cast<btBvhTriangleMeshShape*>(child)->getOptimizedBvh();
    const int count = WalkedNodes(tree);
    if (count == 0) return false;
    const QuantizedNodeArray& nodes = tree->getQuantizedNodeArray();

    const btVector3& scaling = mesh.getLocalScaling();
    btVector3 treeLo, treeHi;
    UnscaledBox(scaling, lo, hi, treeLo, treeHi);
    unsigned short queryLo[3], queryHi[3];
    // Low ends are rounded down and high ends up, so that rounding loses no overlap.
    tree->quantizeWithClamp(queryLo, treeLo, 0);
    tree->quantizeWithClamp(queryHi, treeHi, 1);

    // Read as the tree's walk reads them, then scaled as the scaled mesh scales what it is handed.
    TriangleCorners corners(*child->getMeshInterface());
    btVector3 read[3], triangle[3];
    for (int i = 0; i < count;) {
        const btQuantizedBvhNode& node = nodes[i];
        const bool overlap =
            testQuantizedAabbAgainstQuantizedAabb(queryLo, queryHi, node.m_quantizedAabbMin, node.m_quantizedAabbMax) != 0;
        const bool leaf = node.isLeafNode();
        if (leaf && overlap) {
            corners.Read(node.getPartId(), node.getTriangleIndex(), read);
            for (int k = 0; k < 3; ++k) triangle[k] = read[k] * scaling;
            callback.processTriangle(triangle, node.getPartId(), node.getTriangleIndex());
            if (done()) return true;
        }
        // A missed inner node is jumped with its whole subtree: at index 4 with escape index 7,
        // the walk goes on at 11. If the node is met, its first child at index 5 is next; a leaf
        // has nothing under it and also steps by one.
        i += overlap || leaf ? 1 : node.getEscapeIndex();
    }
    return true;
}

}  // namespace platform::physics_detail
