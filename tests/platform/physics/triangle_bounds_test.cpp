// The bounds measured in one walk are the bounds Bullet's shape measures itself, bit for
// bit, on meshes whose extremes are tied, signed zeros, unreferenced or out of reach.
#include "triangle_bounds.h"

#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace {

using platform::physics_detail::MeasureTriangleBounds;

// Owns the numbers of one mesh: three floats to a vertex, three indices to a triangle.
struct Soup {
    const char* what;
    std::vector<float> xyz;
    std::vector<std::uint32_t> triangles;
};

// Comparing bit patterns tells -0 from +0, which == takes as equal, and lets a NaN equal itself
// when the bits match.
std::uint32_t bits(float f) {
    std::uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

// The returned arrays hold raw pointers into the soup's vectors, so the soup must outlive them and
// its vectors must not grow meanwhile. Strides are in bytes, 12 for a triangle as well as for a
// vertex.
btTriangleIndexVertexArray describe(Soup& soup) {
    btTriangleIndexVertexArray arrays;
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(soup.triangles.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(soup.triangles.data());
    part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
    part.m_numVertices = static_cast<int>(soup.xyz.size() / 3);
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(soup.xyz.data());
    part.m_vertexStride = 3 * sizeof(float);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    arrays.addIndexedMesh(part, PHY_INTEGER);
    return arrays;
}

Soup grid(const char* what, int cells, float lift) {
    Soup soup{what, {}, {}};
    // Cells share their corners, so a side has one vertex more than cells: 6 cells give 49
    // vertices and 72 triangles. Heights run from 0 to 4 times lift, so a negative lift puts the
    // grid at or below zero.
    const int n = cells + 1;
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x)
            soup.xyz.insert(soup.xyz.end(), {-0.5f + static_cast<float>(x) / cells, ((x * 7 + z * 3) % 5) * lift,
                                             -0.5f + static_cast<float>(z) / cells});
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            const auto i = static_cast<std::uint32_t>(z * n + x);
            const std::uint32_t right = i + 1, up = i + static_cast<std::uint32_t>(n), upRight = up + 1;
            // With 6 cells, n is 7 and the cell at x = 2, z = 1 has i = 9, right = 10, up = 16 and
            // upRight = 17, giving triangles (9, 16, 10) and (10, 16, 17).
            soup.triangles.insert(soup.triangles.end(), {i, up, right, right, up, upRight});
        }
    return soup;
}

TEST(TriangleBounds, AreTheBoundsTheShapeMeasuresItselfBitForBit) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A minimum or maximum over tied zeros keeps one sign or the other depending on the order of
    // comparison, so the signed-zero meshes come in both orders. The unused far corner catches a
    // walk over vertices instead of triangles.
    std::vector<Soup> soups = {
        grid("a flat grid: every height ties at zero", 6, 0.0f),
        grid("a rough grid", 9, 0.13f),
        grid("a grid below zero", 5, -0.25f),
        {"signed zeros on every extreme, -0 met first",
         {-0.0f, -0.0f, -0.0f, 0.0f, 0.0f, 0.0f, -0.0f, 0.0f, -0.0f, 0.0f, -0.0f, 0.0f},
         {0, 1, 2, 1, 3, 2}},
        {"signed zeros on every extreme, +0 met first",
         {0.0f, 0.0f, 0.0f, -0.0f, -0.0f, -0.0f, 0.0f, -0.0f, 0.0f, -0.0f, 0.0f, -0.0f},
         {0, 1, 2, 1, 3, 2}},
        {"a far corner no triangle uses", {0, 0, 0, 1, 0, 0, 0, 1, 0, 50, 50, 50}, {0, 1, 2}},
        {"a triangle past the largest float the walk takes", {0, 0, 0, 1, 0, 0, 0, 1, 0, 2e30f, 2e30f, 2e30f, 3e30f, 2e30f, 2e30f, 2e30f, 3e30f, 2e30f},
         {0, 1, 2, 3, 4, 5}},
        {"an infinite and a missing coordinate", {0, 0, 0, inf, 1, 0, 0, nan, 1, 2, 2, 2}, {0, 1, 2, 0, 2, 3}},
        {"every corner shared by many triangles", {1, 2, 3, 1, 2, 3, 1, 2, 3}, {0, 1, 2, 2, 1, 0, 1, 0, 2}},
    };
    for (Soup& soup : soups) {
        SCOPED_TRACE(soup.what);
        btTriangleIndexVertexArray measuredByShape = describe(soup);
        // The last argument skips building the tree; only the bounds taken in the constructor
        // matter here.
        btBvhTriangleMeshShape shape(&measuredByShape, true, false);
        btVector3 lo, hi;
        btTriangleIndexVertexArray walked = describe(soup);
        // The shape's bounds include its margin, so the walk is given the same one and has to come
        // after the shape is made.
        MeasureTriangleBounds(walked, shape.getMargin(), lo, hi);
        for (int a = 0; a < 3; ++a) {
            EXPECT_EQ(bits(lo[a]), bits(shape.getLocalAabbMin()[a])) << "axis " << a;
            EXPECT_EQ(bits(hi[a]), bits(shape.getLocalAabbMax()[a])) << "axis " << a;
        }
    }
}

// Given as premade, the bounds build the tree the shape builds over its own.
TEST(TriangleBounds, GivenAsPremadeBuildTheTreeTheShapeBuildsOverItsOwn) {
    Soup soup = grid("a rough grid", 12, 0.07f);
    btTriangleIndexVertexArray own = describe(soup);
    btBvhTriangleMeshShape measured(&own, true, true);
    btTriangleIndexVertexArray premade = describe(soup);
    btVector3 lo, hi;
    MeasureTriangleBounds(premade, btScalar(0.), lo, hi);
    // Must happen before the shape is constructed, since the constructor takes the premade bounds
    // and builds its tree at once.
    premade.setPremadeAabb(lo, hi);
    btBvhTriangleMeshShape given(&premade, true, true);
    // Node boxes are stored as integers scaled to the overall bounds, so a difference in those
    // bounds can shift nodes throughout the tree.
    const auto& a = measured.getOptimizedBvh()->getQuantizedNodeArray();
    const auto& b = given.getOptimizedBvh()->getQuantizedNodeArray();
    ASSERT_EQ(a.size(), b.size());
    for (int i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(i);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(a[i].m_quantizedAabbMin[k], b[i].m_quantizedAabbMin[k]);
            EXPECT_EQ(a[i].m_quantizedAabbMax[k], b[i].m_quantizedAabbMax[k]);
        }
        // For a leaf this holds the triangle, for an inner node the distance to skip, so equal
        // values mean the same leaves in the same layout.
        EXPECT_EQ(a[i].m_escapeIndexOrTriangleIndex, b[i].m_escapeIndexOrTriangleIndex);
    }
    // The walk above was given a margin of zero, which matches only while the shape's own margin
    // is zero too.
    EXPECT_EQ(measured.getMargin(), btScalar(0.));
}

}  // namespace
