#include "platform/mesh/mesh.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

// Two triangles hinged along the z axis, each with its own copies of the hinge
// vertices: one flat (normal up), one tilted by `tiltDegrees` toward +x.
Mesh hinge(float tiltDegrees) {
    const float h = std::tan(tiltDegrees * math::Deg2Rad);
    Mesh mesh;
    mesh.SetVertices(std::vector<Vector3>{
        {0, 0, 0}, {0, 0, 1}, {1, 0, 0},    // flat, vertices 0..2
        {0, 0, 0}, {-1, h, 0}, {0, 0, 1}});  // tilted, vertices 3..5
    mesh.SetTriangles(std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5});
    return mesh;
}

void expectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

TEST(SmoothedNormals, SeamBelowTheAngleIsShared) {
    Mesh mesh = hinge(20.0f);
    mesh.RecalculateNormalsSmoothed(30.0f);
    const float h = std::tan(20.0f * math::Deg2Rad);
    // Area-weighted: the flat face's cross product is (0, 1, 0), the tilted one's (h, 1, 0).
    const Vector3 shared = glm::normalize(Vector3{h, 2.0f, 0.0f});
    for (int i : {0, 1, 3, 5}) expectNear(mesh.Normals()[i], shared, "hinge vertex");
    expectNear(mesh.Normals()[2], {0, 1, 0}, "flat corner");
    expectNear(mesh.Normals()[4], glm::normalize(Vector3{h, 1, 0}), "tilted corner");
}

TEST(SmoothedNormals, SeamAboveTheAngleStaysHard) {
    for (float limit : {10.0f, 20.0f - 0.01f}) {
        Mesh mesh = hinge(20.0f);
        mesh.RecalculateNormalsSmoothed(limit);
        Mesh plain = hinge(20.0f);
        plain.RecalculateNormals();
        for (int i = 0; i < 6; ++i) expectNear(mesh.Normals()[i], plain.Normals()[i], "kept own normal");
    }
}

TEST(SmoothedNormals, RightAngleNeedsMoreThanNinetyDegrees) {
    Mesh sharp = hinge(89.0f);
    sharp.RecalculateNormalsSmoothed(60.0f);
    expectNear(sharp.Normals()[0], {0, 1, 0}, "hard edge at 60");
    sharp.RecalculateNormalsSmoothed(95.0f);
    EXPECT_GT(sharp.Normals()[0].x, 0.1f);
}

}  // namespace
}  // namespace platform
