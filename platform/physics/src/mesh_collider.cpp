#include "platform/physics/mesh_collider.h"

#include "platform/runtime/log.h"
#include "triangle_bounds.h"
#include "world_impl.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include <algorithm>
#include <cstring>

namespace platform {

namespace {
// Bullet's own refit measures the mesh again through its tree, six passes over every
// triangle; the collider already knows the bounds of the vertices it copied.
class RefittableTriangleMesh final : public btBvhTriangleMeshShape {
public:
    using btBvhTriangleMeshShape::btBvhTriangleMeshShape;

    void RefitWithin(const btVector3& lo, const btVector3& hi) {
        getOptimizedBvh()->refit(m_meshInterface, lo, hi);
        const btVector3 margin(getMargin(), getMargin(), getMargin());
        m_localAabbMin = lo - margin;
        m_localAabbMax = hi + margin;
    }

    // A dig moves the corners of a few triangles only. While the bounds, and so the
    // quantisation, stay what the last refit set, every other leaf would be given back the
    // box it has, so only the moved triangles' leaves and the nodes over them are measured
    // again, by Bullet's own node update: the tree ends bit for bit as a whole refit leaves it.
    void RefitNodes(std::span<const int> nodes) {
        btOptimizedBvh* bvh = getOptimizedBvh();
        // A run of neighbours in one call: Bullet walks a range from its end down, as here.
        for (size_t i = 0; i < nodes.size();) {
            size_t j = i + 1;
            while (j < nodes.size() && nodes[j] == nodes[j - 1] - 1) ++j;
            bvh->updateBvhNodes(m_meshInterface, nodes[j - 1], nodes[i] + 1, 0);
            i = j;
        }
        const QuantizedNodeArray& all = bvh->getQuantizedNodeArray();
        BvhSubtreeInfoArray& subtrees = bvh->getSubtreeInfoArray();
        for (int i = 0; i < subtrees.size(); ++i) subtrees[i].setAabbFromQuantizeNode(all[subtrees[i].m_rootNodeIndex]);
    }

    // The nodes over a triangle for which `moved` holds (the moved leaves and every node
    // above one), highest first: children lie after their parent, so each comes before it.
    template <typename Moved>
    void NodesOver(Moved moved, std::vector<int>& out) {
        const QuantizedNodeArray& nodes = getOptimizedBvh()->getQuantizedNodeArray();
        std::vector<std::uint8_t> dirty(static_cast<size_t>(nodes.size()), 0);
        for (int i = nodes.size() - 1; i >= 0; --i) {
            const btQuantizedBvhNode& node = nodes[i];
            bool d;
            if (node.isLeafNode()) {
                d = moved(node.getTriangleIndex());
            } else {
                const int left = i + 1;
                const int right = nodes[left].isLeafNode() ? i + 2 : i + 1 + nodes[left].getEscapeIndex();
                d = dirty[static_cast<size_t>(left)] || dirty[static_cast<size_t>(right)];
            }
            if (!d) continue;
            dirty[static_cast<size_t>(i)] = 1;
            out.push_back(i);
        }
    }
};
}  // namespace

// The tree over the collider's own arrays. Shapes of the world keep it alive through their
// `source`, so a tree built anew never leaves a shape reading freed memory.
struct MeshCollider::Triangles {
    std::vector<float> positions;   // x, y, z per vertex, read by the tree in place
    std::vector<std::uint32_t> indices;
    btTriangleIndexVertexArray arrays;
    std::unique_ptr<btOptimizedBvh> copiedBvh;   // the tree's nodes when copied from another's; else the tree owns them
    std::unique_ptr<RefittableTriangleMesh> tree;

    // The bounds the last whole refit quantised the tree by; none after a build, whose
    // bounds Bullet measured itself.
    bool refitted = false;
    btVector3 refitLo, refitHi;
    int partialRefits = 0;

    // Copies the positions in and refits the tree to them; the partial path when only a
    // few corners moved within the same bounds.
    void Refit(std::span<const Vector3> positions);
    // Points `arrays` at `positions` and `indices`.
    void DescribeArrays();
    // Arrays and nodes of its own, each as here.
    std::shared_ptr<Triangles> Copy() const;
};

int MeshCollider::PartialRefitCount() const { return _triangles ? _triangles->partialRefits : 0; }

std::uint64_t MeshCollider::TreeDigest() const {
    std::uint64_t h = 14695981039346656037ull;
    const auto mix = [&h](std::uint64_t word) { h = (h ^ word) * 1099511628211ull; };
    if (!_triangles) return h;
    btOptimizedBvh* bvh = _triangles->tree->getOptimizedBvh();
    const auto& nodes = bvh->getQuantizedNodeArray();
    for (int i = 0; i < nodes.size(); ++i)
        for (int a = 0; a < 3; ++a) {
            mix(nodes[i].m_quantizedAabbMin[a]);
            mix(nodes[i].m_quantizedAabbMax[a]);
            mix(static_cast<std::uint32_t>(nodes[i].m_escapeIndexOrTriangleIndex));
        }
    const auto& subtrees = bvh->getSubtreeInfoArray();
    for (int i = 0; i < subtrees.size(); ++i)
        for (int a = 0; a < 3; ++a) {
            mix(subtrees[i].m_quantizedAabbMin[a]);
            mix(subtrees[i].m_quantizedAabbMax[a]);
        }
    btVector3 lo, hi;
    _triangles->tree->getAabb(btTransform::getIdentity(), lo, hi);
    for (int a = 0; a < 3; ++a) {
        std::uint32_t bits[2];
        const float f[2] = {lo[a], hi[a]};
        std::memcpy(bits, f, sizeof bits);
        mix(bits[0]);
        mix(bits[1]);
    }
    return h;
}

int MeshCollider::TriangleCount() const { return _triangles ? static_cast<int>(_triangles->indices.size() / 3) : 0; }

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetMesh(std::shared_ptr<const Mesh> mesh) {
    _mesh = std::move(mesh);
    Rebuild();
}

namespace {
void copyPositions(std::span<const Vector3> positions, std::vector<float>& out) {
    out.resize(positions.size() * 3);
    for (size_t v = 0; v < positions.size(); ++v) {
        out[v * 3 + 0] = positions[v].x;
        out[v * 3 + 1] = positions[v].y;
        out[v * 3 + 2] = positions[v].z;
    }
}

// Bit for bit: a tree built from -0 is not the one built from +0.
bool samePositions(std::span<const Vector3> positions, const std::vector<float>& copied) {
    if (copied.size() != positions.size() * 3) return false;
    for (size_t v = 0; v < positions.size(); ++v) {
        const float xyz[3] = {positions[v].x, positions[v].y, positions[v].z};
        if (std::memcmp(xyz, &copied[v * 3], sizeof xyz) != 0) return false;
    }
    return true;
}

}  // namespace

// On any thread: it reads only what it is given and writes only what it makes.
std::shared_ptr<MeshCollider::Triangles> MeshCollider::buildTriangles(std::span<const Vector3> positions,
                                                                      std::vector<std::uint32_t> indices) {
    auto t = std::make_shared<MeshCollider::Triangles>();
    copyPositions(positions, t->positions);
    t->indices = std::move(indices);
    t->DescribeArrays();
    // The bounds the shape would measure, in one walk rather than its six. A concave shape's
    // margin is zero, and the collider leaves it so.
    btVector3 lo, hi;
    physics_detail::MeasureTriangleBounds(t->arrays, btScalar(0.), lo, hi);
    t->arrays.setPremadeAabb(lo, hi);
    t->tree = std::make_unique<RefittableTriangleMesh>(&t->arrays, true, true);
    return t;
}

void MeshCollider::Triangles::DescribeArrays() {
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
    part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
    part.m_numVertices = static_cast<int>(positions.size() / 3);
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(positions.data());
    part.m_vertexStride = 3 * sizeof(float);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    arrays.addIndexedMesh(part, PHY_INTEGER);
}

std::shared_ptr<MeshCollider::Triangles> MeshCollider::Triangles::Copy() const {
    auto t = std::make_shared<Triangles>();
    t->positions = positions;
    t->indices = indices;
    t->DescribeArrays();
    // The bounds the shape measured over these very positions, given rather than measured
    // again, and the nodes copied rather than built: the same shape, bit for bit.
    t->arrays.setPremadeAabb(tree->getLocalAabbMin(), tree->getLocalAabbMax());
    t->tree = std::make_unique<RefittableTriangleMesh>(&t->arrays, true, false);
    t->copiedBvh = std::make_unique<btOptimizedBvh>(*tree->getOptimizedBvh());
    t->tree->setOptimizedBvh(t->copiedBvh.get());
    t->refitted = refitted;
    t->refitLo = refitLo;
    t->refitHi = refitHi;
    return t;
}

MeshCollider::Prebuilt MeshCollider::Prebuilt::Copy() const {
    Prebuilt copy;
    if (!_triangles) return copy;
    copy._triangles = _triangles->Copy();
    copy._built = _built;
    copy._source = _source;
    copy._version = _version;
    return copy;
}

namespace {
bool sameBits(const btVector3& a, const btVector3& b) {
    const float x[3] = {a.x(), a.y(), a.z()}, y[3] = {b.x(), b.y(), b.z()};
    return std::memcmp(x, y, sizeof x) == 0;
}
}  // namespace

void MeshCollider::Triangles::Refit(std::span<const Vector3> incoming) {
    btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
    for (const Vector3& p : incoming) {
        lo.setMin(physics_detail::ToBt(p));
        hi.setMax(physics_detail::ToBt(p));
    }
    if (!refitted || !sameBits(lo, refitLo) || !sameBits(hi, refitHi)) {
        copyPositions(incoming, positions);
        tree->RefitWithin(lo, hi);
        refitted = true;
        refitLo = lo;
        refitHi = hi;
        return;
    }
    ++partialRefits;
    // Which corners moved, bit for bit, taking the new ones in as it goes.
    std::vector<std::uint8_t> moved(incoming.size(), 0);
    bool any = false;
    for (size_t v = 0; v < incoming.size(); ++v) {
        const float xyz[3] = {incoming[v].x, incoming[v].y, incoming[v].z};
        if (std::memcmp(xyz, &positions[v * 3], sizeof xyz) == 0) continue;
        std::memcpy(&positions[v * 3], xyz, sizeof xyz);
        moved[v] = 1;
        any = true;
    }
    if (!any) return;
    std::vector<int> nodes;
    tree->NodesOver(
        [&](int t) {
            const std::uint32_t* corner = &indices[static_cast<size_t>(t) * 3];
            return (moved[corner[0]] | moved[corner[1]] | moved[corner[2]]) != 0;
        },
        nodes);
    tree->RefitNodes(nodes);
}

namespace {
// Indices of every triangle of the triangle and quad submeshes, quads split in two.
std::vector<std::uint32_t> triangleIndices(const Mesh& mesh) {
    std::vector<std::uint32_t> out;
    for (const SubMesh& sub : mesh.SubMeshes()) {
        if (sub.topology == MeshTopology::Triangles) {
            out.insert(out.end(), sub.indices.begin(), sub.indices.end() - static_cast<std::ptrdiff_t>(sub.indices.size() % 3));
        } else if (sub.topology == MeshTopology::Quads) {
            for (size_t q = 0; q + 3 < sub.indices.size(); q += 4) {
                const std::uint32_t* i = &sub.indices[q];
                out.insert(out.end(), {i[0], i[1], i[2], i[0], i[2], i[3]});
            }
        }
    }
    return out;
}
}  // namespace

bool MeshCollider::Rebuild() {
    if (!_mesh) {
        Log::Error("ERROR#Physics: mesh collider on {} has no mesh to rebuild from", Object().Name());
        return false;
    }
    if (!take(_mesh->Vertices(), triangleIndices(*_mesh))) return false;
    _builtVersion = _mesh->Version();
    return true;
}

void MeshCollider::SetMesh(std::shared_ptr<const Mesh> mesh, Prebuilt prebuilt) {
    _mesh = std::move(mesh);
    if (!_mesh) {
        Rebuild();   // logs the missing mesh
        return;
    }
    // Built from this very mesh, which has not changed since (every change bumps its
    // version): its triangles, checked for range when it was built, are the ones take would
    // compare. Triangles the collider holds already are refitted, as take does.
    const bool refits = _triangles && prebuilt._triangles && _triangles->indices == prebuilt._triangles->indices &&
                        _triangles->positions.size() == prebuilt._triangles->positions.size();
    if (!refits && prebuilt.BuiltFrom(_mesh)) {
        _triangles = std::move(prebuilt._triangles);
        ++_prebuiltCount;
        ShapeChanged();
        _builtVersion = _mesh->Version();
        return;
    }
    if (!take(_mesh->Vertices(), triangleIndices(*_mesh), std::move(prebuilt))) return;
    _builtVersion = _mesh->Version();
}

bool MeshCollider::SetTriangles(std::span<const Vector3> positions, std::span<const std::uint32_t> indices) {
    _mesh.reset();
    if (indices.size() % 3 != 0) {
        Log::Error("ERROR#Physics: mesh collider on {} got {} indices, not whole triangles", Object().Name(), indices.size());
        return false;
    }
    return take(positions, std::vector<std::uint32_t>(indices.begin(), indices.end()));
}

bool MeshCollider::take(std::span<const Vector3> positions, std::vector<std::uint32_t> indices, Prebuilt prebuilt) {
    for (std::uint32_t i : indices)
        if (i >= positions.size()) {
            Log::Error("ERROR#Physics: mesh collider on {}: index {} is past its {} vertices", Object().Name(), i,
                       positions.size());
            return false;
        }
    if (_triangles && indices == _triangles->indices && positions.size() * 3 == _triangles->positions.size()) {
        // Same triangles, moved corners: refit the tree in place.
        _triangles->Refit(positions);
        ++_refitCount;
        ExtentChanged();
        return true;
    }
    _triangles.reset();
    if (prebuilt._triangles && prebuilt._triangles->indices == indices && samePositions(positions, prebuilt._triangles->positions)) {
        _triangles = std::move(prebuilt._triangles);
        ++_prebuiltCount;
    } else if (!indices.empty()) {
        _triangles = buildTriangles(positions, std::move(indices));
    }
    ShapeChanged();
    return true;
}

MeshCollider::Prebuilt MeshCollider::Prebuild(const Mesh& mesh, std::weak_ptr<const Mesh> source) {
    std::vector<std::uint32_t> indices = triangleIndices(mesh);
    const std::span<const Vector3> positions = mesh.Vertices();
    if (indices.empty()) return {};
    for (std::uint32_t i : indices)
        if (i >= positions.size()) return {};
    return Prebuilt(buildTriangles(positions, std::move(indices)), mesh, std::move(source));
}

bool MeshCollider::Prebuilt::BuiltFrom(const std::shared_ptr<const Mesh>& mesh) const {
    // The source alive and at the address the tree was built from: both were alive at once
    // when it was built, so they are one mesh (a source given for another mesh never matches).
    return _triangles && mesh && mesh.get() == _built && _version == mesh->Version() && _source.lock() == mesh;
}

std::unique_ptr<physics_detail::NativeShape> MeshCollider::buildShape(const Vector3& scale) const {
    auto native = std::make_unique<physics_detail::NativeShape>();
    native->concave = true;
    if (!_triangles) return native;
    native->source = _triangles;
    native->shape = std::make_unique<btScaledBvhTriangleMeshShape>(_triangles->tree.get(), physics_detail::ToBt(scale));
    return native;
}

}  // namespace platform
