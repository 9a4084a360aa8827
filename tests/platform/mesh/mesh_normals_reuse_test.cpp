// A mesh recomputing its normals and bounds again and again redoes only what the
// positions that moved reach; every sequence below must end with the bits a fresh
// mesh computes from scratch.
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

// A grid with hills, so most positions lie off the bounds' planes; its corners
// 0 (lowest x, z) and 35 (highest) and vertex 14 (highest y) are on them.
Mesh hillyMesh() {
    Mesh mesh = test::GridMesh(6);
    std::vector<Vector3> positions = mesh.Vertices();
    for (std::size_t v = 0; v < positions.size(); ++v) positions[v].y = 0.1f * float((v * 7) % 11) - 0.3f;
    positions[14].y = 2.0f;
    positions[21].y = -1.0f;
    mesh.SetVertices(positions);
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
        {"bounds followed inside, past and onto their planes", hillyMesh,
         {[](Mesh& m) { moveVertices(m, {8, 9}, {0, 0.05f, 0}); },     // inside
          [](Mesh& m) { moveVertices(m, {15}, {0, 2.5f, 0}); },       // past the top
          [](Mesh& m) { moveVertices(m, {15}, {0, -2.4f, 0}); },      // the top comes back inside
          [](Mesh& m) { placeVertex(m, 20, {2, -1.0f, 3}); },        // onto the bottom plane, a tie
          [](Mesh& m) { moveVertices(m, {9, 27}, {0, -3, 0}); },      // two past the bottom
          [](Mesh& m) { moveVertices(m, {27}, {0, -1, 0}); },         // the lower one further
          [](Mesh& m) {                                               // the lowest rises as another sinks past it
              std::vector<Vector3> positions = m.Vertices();
              positions[27].y += 1.0f;
              positions[9].y -= 2.0f;
              m.SetVertices(positions);
          },
          [](Mesh& m) {                                               // the lowest rises, another sinks short of it
              std::vector<Vector3> positions = m.Vertices();
              positions[9].y += 1.0f;
              positions[20].y -= 0.5f;
              m.SetVertices(positions);
          },
          [](Mesh& m) { moveVertices(m, {0}, {-1, 0, 0}); },          // a corner past the side
          [](Mesh& m) { moveVertices(m, {35}, {-0.5f, 0, -0.5f}); }}},  // a corner inside
        {"bounds through NaN and signed zero", hillyMesh,
         {[nan](Mesh& m) { placeVertex(m, 8, {nan, nan, nan}); }, [](Mesh& m) { moveVertices(m, {9}, {0, 0.01f, 0}); },
          [nan](Mesh& m) { placeVertex(m, 8, {2, nan, 1}); }, [](Mesh& m) { placeVertex(m, 8, {2, -5, 1}); },
          [](Mesh& m) { placeVertex(m, 8, {2, 0.0f, 1}); }, [](Mesh& m) { placeVertex(m, 9, {3, -0.0f, 1}); },
          [](Mesh& m) { placeVertex(m, 10, {4, -0.0f, 1}); }}},
        {"a move onto the lowest plane with the other zero",
         [] {
             Mesh mesh = test::GridMesh(4);
             std::vector<Vector3> positions = mesh.Vertices();
             for (std::size_t v = 0; v < positions.size(); ++v) positions[v].y = 1.0f + 0.1f * float(v);
             positions[5].y = 0.0f;  // the lowest, held by vertex 5
             mesh.SetVertices(positions);
             return mesh;
         },
         {[](Mesh& m) { placeVertex(m, 2, {2, -0.0f, 0}); },  // ahead of vertex 5 in the walk, so its zero is the one
          [](Mesh& m) { placeVertex(m, 9, {1, -0.0f, 2}); }}},
        {"bounds set and positions moved between", hillyMesh,
         {[](Mesh& m) { m.SetBounds(Bounds{{5, 5, 5}, {1, 1, 1}}); },
          [](Mesh& m) {
              moveVertices(m, {8}, {0, 0.05f, 0});
              m.RecalculateNormals();
              moveVertices(m, {9}, {0, 9, 0});
          }}},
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
        mesh.RecalculateBounds();
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            c.steps[i](mesh);
            mesh.RecalculateNormals();
            mesh.RecalculateBounds();
            Mesh fresh(mesh);  // a copy keeps nothing, so it computes every normal
            fresh.RecalculateNormals();
            fresh.RecalculateBounds();
            EXPECT_TRUE(sameBits(mesh.Normals(), fresh.Normals())) << c.name << ", after step " << i;
            EXPECT_EQ(std::memcmp(&mesh.GetBounds(), &fresh.GetBounds(), sizeof(Bounds)), 0) << c.name << ", after step " << i;
        }
    }
}

TEST(MeshNormalsReuse, BoundsFollowOnlyPositionsTheNormalsSaw) {
    Mesh mesh = hillyMesh();
    for (int i = 0; i < 3; ++i) {
        mesh.RecalculateNormals();
        mesh.RecalculateBounds();
    }
    moveVertices(mesh, {8}, {0, 0.05f, 0});
    mesh.RecalculateNormals();
    moveVertices(mesh, {9}, {0, 9, 0});  // after the normals: the bounds must see it all the same
    mesh.RecalculateBounds();
    mesh.RecalculateBounds();
    Mesh fresh(mesh);
    fresh.RecalculateBounds();
    EXPECT_EQ(mesh.GetBounds(), fresh.GetBounds());
    EXPECT_NEAR(mesh.GetBounds().Max().y, mesh.Vertices()[9].y, 1e-5f);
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
