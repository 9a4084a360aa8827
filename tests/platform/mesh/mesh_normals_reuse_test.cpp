// A mesh recomputing its normals again and again redoes only the vertices near the
// positions that moved; every sequence below must end with the bits a fresh mesh
// computes from scratch.
#include "platform/mesh/mesh.h"

#include "test_meshes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace platform {
namespace {

using Step = std::function<void(Mesh&)>;

void moveVertices(Mesh& mesh, std::initializer_list<std::uint32_t> which, Vector3 by) {
    std::vector<Vector3> positions = mesh.Vertices();
    for (std::uint32_t v : which) positions[v] += by;
    mesh.SetVertices(positions);
}

void placeVertex(Mesh& mesh, std::uint32_t which, Vector3 at) {
    std::vector<Vector3> positions = mesh.Vertices();
    positions[which] = at;
    mesh.SetVertices(positions);
}

// Eight triangles around vertex 0 (a fan), so moving it touches every face.
Mesh fanMesh() {
    Mesh mesh;
    std::vector<Vector3> positions{{0, 0, 0}};
    std::vector<std::uint32_t> triangles;
    for (int i = 0; i < 8; ++i) {
        const float angle = float(i) * 0.785398f;
        positions.emplace_back(std::cos(angle), 0.1f * float(i % 3), std::sin(angle));
        triangles.insert(triangles.end(), {0u, std::uint32_t(1 + (i + 1) % 8), std::uint32_t(1 + i)});
    }
    mesh.SetVertices(positions);
    mesh.SetTriangles(triangles);
    return mesh;
}

// A grid with one face whose corners sit on a line and one face naming a vertex twice.
Mesh oddFacesMesh() {
    Mesh mesh = test::GridMesh(4);
    std::vector<Vector3> positions = mesh.Vertices();
    positions.push_back({0.5f, 0, 0});  // 16: on the line from 0 to 1
    mesh.SetVertices(positions);
    std::vector<std::uint32_t> triangles = test::GridTriangles(4);
    triangles.insert(triangles.end(), {0, 16, 1, 5, 5, 6, 6, 9, 6});
    mesh.SetTriangles(triangles);
    return mesh;
}

// Quads and lines in their own submeshes beside the triangles.
Mesh mixedTopologyMesh() {
    Mesh mesh = test::GridMesh(4);
    mesh.SetSubMeshCount(3);
    mesh.SetIndices(std::vector<std::uint32_t>{0, 4, 5, 1, 10, 14, 15, 11}, MeshTopology::Quads, 1);
    mesh.SetIndices(std::vector<std::uint32_t>{2, 7}, MeshTopology::Lines, 2);
    return mesh;
}

struct ReuseCase {
    std::string name;
    std::function<Mesh()> make;
    std::vector<Step> steps;  // each followed by a recomputation
};

std::vector<ReuseCase> cases() {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    return {
        {"one vertex", [] { return test::GridMesh(8); },
         {[](Mesh& m) { moveVertices(m, {27}, {0, 0.5f, 0}); }, [](Mesh& m) { moveVertices(m, {27}, {0.1f, -0.2f, 0}); },
          [](Mesh& m) { moveVertices(m, {0}, {0, 1, 0}); }, [](Mesh& m) { moveVertices(m, {63}, {0, -1, 0.3f}); }}},
        {"a patch", [] { return test::GridMesh(8); },
         {[](Mesh& m) { moveVertices(m, {18, 19, 20, 26, 27, 28, 34, 35, 36}, {0, -0.25f, 0}); },
          [](Mesh& m) { moveVertices(m, {19, 20, 21, 27, 28, 29}, {0, -0.125f, 0.01f}); }}},
        {"a vertex of many faces", fanMesh,
         {[](Mesh& m) { moveVertices(m, {0}, {0, 0.7f, 0}); }, [](Mesh& m) { moveVertices(m, {0, 3}, {0.2f, -0.3f, 0}); }}},
        {"a face without area and a face naming a vertex twice", oddFacesMesh,
         {[](Mesh& m) { moveVertices(m, {16}, {0.1f, 0, 0}); }, [](Mesh& m) { moveVertices(m, {5}, {0, 0.4f, 0}); },
          [](Mesh& m) { moveVertices(m, {6}, {0, -0.4f, 0.1f}); }, [](Mesh& m) { moveVertices(m, {16}, {0, 0.3f, 0}); }}},
        {"quads beside lines", mixedTopologyMesh,
         {[](Mesh& m) { moveVertices(m, {5, 14}, {0, 0.5f, 0}); }, [](Mesh& m) { moveVertices(m, {2, 7}, {0, 1, 0}); }}},
        {"NaN and signed zero positions", [] { return test::GridMesh(5); },
         {[nan](Mesh& m) { placeVertex(m, 12, {nan, 0, 2}); }, [](Mesh& m) { moveVertices(m, {13}, {0, 0.5f, 0}); },
          [](Mesh& m) { placeVertex(m, 12, {2, 0, 2}); }, [](Mesh& m) { placeVertex(m, 6, {1, -0.0f, 1}); },
          [](Mesh& m) { placeVertex(m, 0, {-0.0f, -0.0f, -0.0f}); }}},
        {"faces changed between", [] { return test::GridMesh(5); },
         {[](Mesh& m) { moveVertices(m, {12}, {0, 0.5f, 0}); },
          [](Mesh& m) {
              std::vector<std::uint32_t> triangles = test::GridTriangles(5);
              std::reverse(triangles.begin(), triangles.begin() + 12);
              triangles.resize(triangles.size() - 6);
              m.SetTriangles(triangles);
          },
          [](Mesh& m) { moveVertices(m, {6, 12}, {0, -0.5f, 0.2f}); },
          [](Mesh& m) { m.SetSubMeshCount(2); m.SetTriangles(std::vector<std::uint32_t>{0, 5, 6}, 1); },
          [](Mesh& m) { moveVertices(m, {6}, {0, 1, 0}); }}},
        {"normals set between", [] { return test::GridMesh(5); },
         {[](Mesh& m) { moveVertices(m, {12}, {0, 0.5f, 0}); },
          [](Mesh& m) {
              m.SetNormals(std::vector<Vector3>(m.Vertices().size(), Vector3{7, 7, 7}));
              moveVertices(m, {0}, {0, 0.5f, 0});
          },
          [](Mesh& m) { m.SetNormals(std::vector<Vector3>(3, Vector3{1, 0, 0})); }}},
        {"vertices added and cut", [] { return test::GridMesh(5); },
         {[](Mesh& m) {
              std::vector<Vector3> positions = m.Vertices();
              positions.push_back({9, 9, 9});
              positions[3].y = 1;
              m.SetVertices(positions);
          },
          [](Mesh& m) { moveVertices(m, {7}, {0, 0.5f, 0}); },
          [](Mesh& m) {
              std::vector<Vector3> positions = m.Vertices();
              positions.resize(20);  // faces naming 20..24 now drop out
              m.SetVertices(positions);
          },
          [](Mesh& m) { moveVertices(m, {15}, {0, 0.5f, 0}); }}},
        {"most of it moved", [] { return test::GridMesh(6); },
         {[](Mesh& m) {
              std::vector<Vector3> positions = m.Vertices();
              for (std::size_t v = 0; v < positions.size(); v += 2) positions[v].y += float(v) * 0.01f;
              m.SetVertices(positions);
          },
          [](Mesh& m) { moveVertices(m, {14}, {0, 0.5f, 0}); }}},
        {"assigned from another mesh", [] { return test::GridMesh(5); },
         {[](Mesh& m) { moveVertices(m, {12}, {0, 0.5f, 0}); },
          [](Mesh& m) {
              Mesh other = fanMesh();
              other.RecalculateNormals();
              other.RecalculateNormals();
              m = std::move(other);
              moveVertices(m, {0}, {0, -0.3f, 0});
          },
          [](Mesh& m) {
              const Mesh other = test::GridMesh(4);
              m = other;
              moveVertices(m, {5}, {0, 0.3f, 0});
          }}},
    };
}

bool sameBits(const std::vector<Vector3>& a, const std::vector<Vector3>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(Vector3)) == 0;
}

TEST(MeshNormalsReuse, EndsWithTheBitsOfAFullRecomputation) {
    for (const ReuseCase& c : cases()) {
        Mesh mesh = c.make();
        // Twice before the first move, so the moves meet a mesh that keeps what it needs.
        mesh.RecalculateNormals();
        mesh.RecalculateNormals();
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            c.steps[i](mesh);
            mesh.RecalculateNormals();
            Mesh fresh(mesh);  // a copy keeps nothing, so it computes every normal
            fresh.RecalculateNormals();
            EXPECT_TRUE(sameBits(mesh.Normals(), fresh.Normals())) << c.name << ", after step " << i;
        }
    }
}

TEST(MeshNormalsReuse, UnmovedPositionsLeaveTheNormalsAndBumpTheVersion) {
    Mesh mesh = test::GridMesh(4);
    mesh.RecalculateNormals();
    mesh.RecalculateNormals();
    const std::vector<Vector3> before = mesh.Normals();
    const std::uint64_t version = mesh.Version();
    mesh.SetVertices(test::GridVertices(4));  // the same positions once more
    mesh.RecalculateNormals();
    EXPECT_TRUE(sameBits(mesh.Normals(), before));
    EXPECT_GT(mesh.Version(), version + 1);
}

}  // namespace
}  // namespace platform
