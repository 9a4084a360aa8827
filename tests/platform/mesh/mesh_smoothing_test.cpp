#include "platform/mesh/mesh_smoothing.h"

#include "test_meshes.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr std::uint32_t centre = 4;  // (1, 0, 1) of the 3 x 3 grid

// The 3 x 3 grid with its centre raised to y = 1. The centre's six neighbours are
// the four axis neighbours and the diagonal (0, 0) and (2, 2) corners.
std::vector<Vector3> spike() {
    std::vector<Vector3> v = test::GridVertices(3);
    v[centre].y = 1.0f;
    return v;
}

void expectNear(const Vector3& actual, const Vector3& expected, const char* what = "") {
    EXPECT_NEAR(actual.x, expected.x, 1e-6f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-6f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-6f) << what;
}

TEST(LaplacianFilter, MovesEachVertexTowardItsNeighboursMean) {
    const auto out = LaplacianFilter(spike(), test::GridTriangles(3), 0.5f);
    ASSERT_EQ(out.size(), 9u);
    // Neighbours' mean (1, 0, 1): half way from (1, 1, 1).
    expectNear(out[centre], {1, 0.5f, 1}, "centre");
    // Corner (0, 0): neighbours (1, 0, 0), (0, 0, 1) and the raised (1, 1, 1).
    expectNear(out[0], Vector3{1.0f / 3, 1.0f / 6, 1.0f / 3}, "corner");
}

TEST(LaplacianFilter, ZeroIntensityAndIsolatedVerticesStayPut) {
    std::vector<Vector3> v = spike();
    v.emplace_back(9, 9, 9);  // in no triangle
    const auto still = LaplacianFilter(v, test::GridTriangles(3), 0.0f);
    EXPECT_EQ(still, v);
    const auto full = LaplacianFilter(v, test::GridTriangles(3), 1.0f);
    EXPECT_EQ(full.back(), Vector3(9, 9, 9));
}

TEST(LaplacianFilter, SplitCopiesOfAVertexMoveTogether) {
    // The centre split into two copies, each used by half of the triangles.
    std::vector<Vector3> v = spike();
    v.push_back(v[centre]);
    std::vector<std::uint32_t> t = test::GridTriangles(3);
    for (std::size_t i = t.size() / 2; i < t.size(); ++i) {
        if (t[i] == centre) t[i] = 9;
    }
    const auto out = LaplacianFilter(v, t, 0.5f);
    expectNear(out[centre], {1, 0.5f, 1}, "first copy");
    expectNear(out[9], {1, 0.5f, 1}, "second copy");
}

TEST(LaplacianFilter, OnlyTheRegionMoves) {
    // Region around the corner (0, 0) in a world where the mesh is scaled by 10.
    const SmoothingRegion region{{0, 0, 0}, 5.0f, glm::scale(Matrix4{1.0f}, Vector3{10.0f})};
    const auto out = LaplacianFilter(spike(), test::GridTriangles(3), 0.5f, region);
    expectNear(out[0], Vector3{1.0f / 3, 1.0f / 6, 1.0f / 3}, "inside");
    expectNear(out[centre], {1, 1, 1}, "outside");
}

TEST(HcFilter, PullsTheSpikeBackTowardItsShape) {
    // Centre: full Laplacian gives y = 0, its push-back is -1; each neighbour's
    // push-back is 1 / (its neighbour count): four with 4 and two with 3, mean 5/18.
    // y = 0 - (beta * -1 + (1 - beta) * 5/18).
    struct Case {
        float beta;
        float centreY;
    };
    for (const Case c : {Case{0.5f, 0.5f - 0.5f * 5.0f / 18.0f}, Case{0.94f, 0.94f - 0.06f * 5.0f / 18.0f}}) {
        const auto out = HcFilter(spike(), test::GridTriangles(3), 0.8f, c.beta);
        EXPECT_NEAR(out[centre].y, c.centreY, 1e-6f) << c.beta;
        EXPECT_NEAR(out[centre].x, 1.0f, 1e-6f);
        EXPECT_NEAR(out[centre].z, 1.0f, 1e-6f);
    }
}

TEST(HcFilter, OriginalPositionsPullWithAlpha) {
    // With the flat grid as the original and alpha 1, the centre's push-back is
    // measured against y = 0: it is 0, the neighbours' y push-backs stay 1/4 and 1/3.
    const std::vector<Vector3> flat = test::GridVertices(3);
    const auto out = HcFilter(spike(), flat, test::GridTriangles(3), 1.0f, 0.5f);
    EXPECT_NEAR(out[centre].y, 0.0f - 0.5f * 5.0f / 18.0f, 1e-6f);
}

TEST(SmoothingFilters, KeepAFlatGridFlat) {
    const std::vector<Vector3> flat = test::GridVertices(5);
    const std::vector<std::uint32_t> t = test::GridTriangles(5);
    for (const auto& out : {LaplacianFilter(flat, t, 1.0f), HcFilter(flat, t, 0.8f, 0.94f)}) {
        ASSERT_EQ(out.size(), flat.size());
        for (const Vector3& p : out) EXPECT_EQ(p.y, 0.0f);
    }
}

TEST(SmoothingFilters, IgnoreIndicesPastTheVertices) {
    const std::vector<std::uint32_t> bad{0, 1, 99, 0, 1, 2};
    const std::vector<Vector3> v{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    EXPECT_EQ(LaplacianFilter(v, bad, 1.0f).size(), 3u);
    EXPECT_EQ(HcFilter(v, bad, 0.8f, 0.94f).size(), 3u);
}

}  // namespace
}  // namespace platform
