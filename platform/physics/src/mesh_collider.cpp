#include "platform/physics/mesh_collider.h"

#include "platform/runtime/log.h"
#include "world_impl.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include <algorithm>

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
};
}  // namespace

// The tree over the collider's own arrays. Shapes of the world keep it alive through their
// `source`, so a tree built anew never leaves a shape reading freed memory.
struct MeshCollider::Triangles {
    std::vector<float> positions;   // x, y, z per vertex, read by the tree in place
    std::vector<std::uint32_t> indices;
    btTriangleIndexVertexArray arrays;
    std::unique_ptr<RefittableTriangleMesh> tree;
};

int MeshCollider::TriangleCount() const { return _triangles ? static_cast<int>(_triangles->indices.size() / 3) : 0; }

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetMesh(std::shared_ptr<const Mesh> mesh) {
    _mesh = std::move(mesh);
    Rebuild();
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

bool MeshCollider::SetTriangles(std::span<const Vector3> positions, std::span<const std::uint32_t> indices) {
    _mesh.reset();
    if (indices.size() % 3 != 0) {
        Log::Error("ERROR#Physics: mesh collider on {} got {} indices, not whole triangles", Object().Name(), indices.size());
        return false;
    }
    return take(positions, std::vector<std::uint32_t>(indices.begin(), indices.end()));
}

bool MeshCollider::take(std::span<const Vector3> positions, std::vector<std::uint32_t> indices) {
    for (std::uint32_t i : indices)
        if (i >= positions.size()) {
            Log::Error("ERROR#Physics: mesh collider on {}: index {} is past its {} vertices", Object().Name(), i,
                       positions.size());
            return false;
        }
    const auto copyPositions = [&](std::vector<float>& out) {
        out.resize(positions.size() * 3);
        for (size_t v = 0; v < positions.size(); ++v) {
            out[v * 3 + 0] = positions[v].x;
            out[v * 3 + 1] = positions[v].y;
            out[v * 3 + 2] = positions[v].z;
        }
    };
    if (_triangles && indices == _triangles->indices && positions.size() * 3 == _triangles->positions.size()) {
        // Same triangles, moved corners: refit the tree in place.
        copyPositions(_triangles->positions);
        btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
        for (const Vector3& p : positions) {
            lo.setMin(physics_detail::ToBt(p));
            hi.setMax(physics_detail::ToBt(p));
        }
        _triangles->tree->RefitWithin(lo, hi);
        ++_refitCount;
        ExtentChanged();
        return true;
    }
    _triangles.reset();
    if (!indices.empty()) {
        auto t = std::make_shared<Triangles>();
        copyPositions(t->positions);
        t->indices = std::move(indices);
        btIndexedMesh part;
        part.m_numTriangles = static_cast<int>(t->indices.size() / 3);
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(t->indices.data());
        part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
        part.m_numVertices = static_cast<int>(positions.size());
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(t->positions.data());
        part.m_vertexStride = 3 * sizeof(float);
        part.m_indexType = PHY_INTEGER;
        part.m_vertexType = PHY_FLOAT;
        t->arrays.addIndexedMesh(part, PHY_INTEGER);
        t->tree = std::make_unique<RefittableTriangleMesh>(&t->arrays, true, true);
        _triangles = std::move(t);
    }
    ShapeChanged();
    return true;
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
