/*
 * Checks that the preferences compare a mesh's vertex count with the limit, and that Recalculate
 * touches normals and bounds only as its two flags ask.
 */
#include "platform/mesh/deformation_preferences.h"

#include "test_meshes.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(MeshDeformationPreferences, VertexLimitIsExclusive) {
    MeshDeformationPreferences preferences;
    preferences.vertexLimit = 9;
    EXPECT_FALSE(preferences.ExceedsVertexLimit(test::GridMesh(3)));  // 9 vertices
    EXPECT_TRUE(preferences.ExceedsVertexLimit(test::GridMesh(4)));   // 16
}

TEST(MeshDeformationPreferences, RecalculatesWhatTheFlagsAsk) {
    struct Case {
        bool normals, bounds;
    };
    for (const Case c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
        Mesh mesh = test::GridMesh(3);
        // Known default bounds are set first, so bounds that were not recalculated cannot pass for
        // the grid's own.
        mesh.SetBounds(Bounds{});
        MeshDeformationPreferences{c.normals, c.bounds, 2000}.Recalculate(mesh);
        // The grid starts without normals, so nine of them prove that they were computed.
        EXPECT_EQ(mesh.Normals().size() == 9, c.normals);
        EXPECT_EQ(mesh.GetBounds() == Bounds::FromMinMax({0, 0, 0}, {2, 0, 2}), c.bounds);
    }
}

}  // namespace
}  // namespace platform
