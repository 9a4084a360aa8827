#pragma once
// Small hand-made meshes shared by the mesh tests.
#include "platform/mesh/mesh.h"

#include <cstdint>
#include <vector>

namespace platform::test {

// A flat n x n grid of vertices in the xz plane (index z * n + x), one unit apart,
// each cell split along its (x, z) -> (x + 1, z + 1) diagonal, faces up.
inline std::vector<std::uint32_t> GridTriangles(std::uint32_t n) {
    std::vector<std::uint32_t> triangles;
    for (std::uint32_t z = 0; z + 1 < n; ++z) {
        for (std::uint32_t x = 0; x + 1 < n; ++x) {
            const std::uint32_t a = z * n + x, b = a + 1, c = a + n + 1, d = a + n;
            triangles.insert(triangles.end(), {a, d, c, a, c, b});
        }
    }
    return triangles;
}

inline std::vector<Vector3> GridVertices(std::uint32_t n) {
    std::vector<Vector3> vertices;
    for (std::uint32_t z = 0; z < n; ++z) {
        for (std::uint32_t x = 0; x < n; ++x) vertices.emplace_back(float(x), 0.0f, float(z));
    }
    return vertices;
}

inline Mesh GridMesh(std::uint32_t n) {
    Mesh mesh;
    mesh.SetVertices(GridVertices(n));
    mesh.SetTriangles(GridTriangles(n));
    return mesh;
}

}  // namespace platform::test
