/*
 * Checks what a mesh derives from its positions and indices: bounds, normals and tangents. Nothing
 * is derived until the matching Recalculate call, and the order matters: tangents need normals and
 * texture coordinates first. Most inputs are small enough to work the result out by hand. The rest
 * cover missing or degenerate input, which must give zeros, a false return or a usable unit
 * vector, never NaN.
 */
#include "platform/mesh/mesh.h"

#include "test_meshes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

void expectNear(const Vector3& actual, const Vector3& expected, const char* what = "") {
    EXPECT_NEAR(actual.x, expected.x, 1e-6f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-6f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-6f) << what;
}

TEST(MeshBounds, EncloseEveryPosition) {
    Mesh mesh;
    mesh.SetVertices(std::vector<Vector3>{{1, 2, 3}, {-1, 5, 0}, {4, -2, 1}});
    mesh.RecalculateBounds();
    EXPECT_EQ(mesh.GetBounds(), Bounds::FromMinMax({-1, -2, 0}, {4, 5, 3}));
}

// Non-zero bounds are set first, so the test fails if recalculating an empty mesh merely leaves
// the old ones.
TEST(MeshBounds, AreZeroAtTheOriginWithoutPositions) {
    Mesh mesh;
    mesh.SetBounds(Bounds{{1, 1, 1}, {2, 2, 2}});
    mesh.RecalculateBounds();
    EXPECT_EQ(mesh.GetBounds(), Bounds{});
}

// The winding decides the side: the edges from vertex 0 are (0, 0, 1) and (1, 0, 0), and their
// cross product is (0, 1, 0). Swapping two indices would turn the normal down.
TEST(MeshNormals, ClockwiseSeenFromAboveFacesUp) {
    Mesh mesh;
    mesh.SetVertices(std::vector<Vector3>{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}});
    mesh.SetTriangles(std::vector<std::uint32_t>{0, 1, 2});
    mesh.RecalculateNormals();
    ASSERT_EQ(mesh.Normals().size(), 3u);
    for (const Vector3& n : mesh.Normals()) expectNear(n, {0, 1, 0});
}

TEST(MeshNormals, SharedVertexAveragesFacesByArea) {
    // A small face up (area 0.5) and a large face toward +x (area 2) share vertex 0.
    Mesh mesh;
    mesh.SetVertices(std::vector<Vector3>{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 2, 0}, {0, 0, -2}});
    mesh.SetTriangles(std::vector<std::uint32_t>{0, 1, 2, 0, 3, 4});
    mesh.RecalculateNormals();
    // Face normals scaled by twice their area: (0, 1, 0) and (-4, 0, 0) -> (-4, 1, 0).
    const Vector3 second = glm::cross(Vector3{0, 2, 0}, Vector3{0, 0, -2});
    // The face normals are summed at their full length and normalized once. Normalizing each face
    // first would weigh both equally and lose the larger face's pull.
    expectNear(mesh.Normals()[0], glm::normalize(Vector3{0, 1, 0} + second), "shared");
    expectNear(mesh.Normals()[1], {0, 1, 0}, "first face only");
    expectNear(mesh.Normals()[3], glm::normalize(second), "second face only");
}

// Vertex 3 belongs to both the quad and the line and still points straight up, so the line adds
// nothing to the sum.
TEST(MeshNormals, QuadsCountAsTwoTrianglesAndLinesAsNone) {
    Mesh mesh;
    mesh.SetVertices(std::vector<Vector3>{{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}, {5, 5, 5}});
    mesh.SetSubMeshCount(2);
    mesh.SetIndices(std::vector<std::uint32_t>{0, 1, 2, 3}, MeshTopology::Quads, 0);
    mesh.SetIndices(std::vector<std::uint32_t>{3, 4}, MeshTopology::Lines, 1);
    mesh.RecalculateNormals();
    for (int i = 0; i < 4; ++i) expectNear(mesh.Normals()[i], {0, 1, 0});
    EXPECT_EQ(mesh.Normals()[4], Vector3{0.0f});  // on a line only: no face
}

// The first face's corners lie on one line, so its cross product is zero. The second was valid
// until SetVertices cut the positions, which leaves the indices as they are; it is then skipped
// whole, so vertices 1 and 2 get nothing from it either. Dividing such a zero sum by its length
// would give NaN.
TEST(MeshNormals, DegenerateFacesAndStaleIndicesGiveZeroNotNaN) {
    Mesh mesh;
    mesh.SetVertices(std::vector<Vector3>{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 0, 0}});
    mesh.SetTriangles(std::vector<std::uint32_t>{0, 1, 2, 1, 2, 3});
    mesh.SetVertices(std::vector<Vector3>{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}});  // index 3 now dangles
    mesh.RecalculateNormals();
    ASSERT_EQ(mesh.Normals().size(), 3u);
    for (const Vector3& n : mesh.Normals()) EXPECT_EQ(n, Vector3{0.0f});
}

TEST(MeshNormals, GridFacesUpEverywhere) {
    Mesh mesh = test::GridMesh(4);
    mesh.RecalculateNormals();
    for (const Vector3& n : mesh.Normals()) expectNear(n, {0, 1, 0});
}

TEST(MeshTangents, FollowTheUDirectionWithHandedness) {
    Mesh mesh = test::GridMesh(2);
    std::vector<Vector2> uvs;
    for (const Vector3& v : mesh.Vertices()) uvs.emplace_back(v.x, v.z);
    mesh.SetUVs(0, uvs);
    mesh.RecalculateNormals();
    ASSERT_TRUE(mesh.RecalculateTangents());
    // u grows along +x, v along +z; cross(up, +x) = -z, opposite to v: w = -1.
    for (const Vector4& t : mesh.Tangents()) {
        expectNear(Vector3(t), {1, 0, 0});
        EXPECT_EQ(t.w, -1.0f);
    }

    // Negating v leaves the u direction alone, so only the handedness in w flips, from -1 to 1.
    for (Vector2& uv : uvs) uv.y = -uv.y;  // mirrored texture
    mesh.SetUVs(0, uvs);
    ASSERT_TRUE(mesh.RecalculateTangents());
    for (const Vector4& t : mesh.Tangents()) EXPECT_EQ(t.w, 1.0f);
}

// The first call lacks both inputs and the second only the texture coordinates; each returns false
// and leaves the tangents empty.
TEST(MeshTangents, NeedNormalsAndTextureCoordinates) {
    Mesh mesh = test::GridMesh(2);
    EXPECT_FALSE(mesh.RecalculateTangents());
    mesh.RecalculateNormals();
    EXPECT_FALSE(mesh.RecalculateTangents());
    EXPECT_TRUE(mesh.Tangents().empty());
}

TEST(MeshTangents, WithoutTextureGradientStillPerpendicularToTheNormal) {
    Mesh mesh = test::GridMesh(2);
    // All four vertices get the same coordinates, so u has no direction to follow. The tangent may
    // then point anywhere in the plane of the grid, and the test fixes only its unit length and
    // its right angle to the normal.
    mesh.SetUVs(0, std::vector<Vector2>(4, Vector2{0.5f}));
    mesh.RecalculateNormals();
    ASSERT_TRUE(mesh.RecalculateTangents());
    for (const Vector4& t : mesh.Tangents()) {
        EXPECT_NEAR(glm::length(Vector3(t)), 1.0f, 1e-6f);
        EXPECT_NEAR(glm::dot(Vector3(t), Vector3{0, 1, 0}), 0.0f, 1e-6f);
    }
}

}  // namespace
}  // namespace platform
