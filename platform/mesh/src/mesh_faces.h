#pragma once
// Walks the triangles of a mesh's submeshes (quads as two triangles), skipping
// any whose indices do not name a vertex, so a mesh whose positions were cut
// after its indices were set cannot read past its arrays.
#include "platform/mesh/mesh.h"

#include <cstdint>
#include <vector>

namespace platform::detail {

template <typename Visit>
void ForEachTriangle(const Mesh& mesh, Visit&& visit) {
    const auto count = static_cast<std::uint32_t>(mesh.VertexCount());
    const auto emit = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        if (a < count && b < count && c < count) visit(a, b, c);
    };
    for (const SubMesh& subMesh : mesh.SubMeshes()) {
        const auto& idx = subMesh.indices;
        if (subMesh.topology == MeshTopology::Triangles) {
            for (std::size_t i = 0; i + 2 < idx.size(); i += 3) emit(idx[i], idx[i + 1], idx[i + 2]);
        } else if (subMesh.topology == MeshTopology::Quads) {
            for (std::size_t i = 0; i + 3 < idx.size(); i += 4) {
                emit(idx[i], idx[i + 1], idx[i + 2]);
                emit(idx[i], idx[i + 2], idx[i + 3]);
            }
        }
    }
}

// Area-weighted sum of the normals of the faces at each vertex, into `sums`
// (resized to the vertex count; its storage is reused).
void AccumulateFaceNormals(const Mesh& mesh, std::vector<Vector3>& sums);
Vector3 NormalizedOrZero(const Vector3& v);

}  // namespace platform::detail
