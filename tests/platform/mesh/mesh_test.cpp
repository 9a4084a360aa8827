/*
 * Drives Mesh through its public calls and pins down what each change leaves behind: stored data,
 * version counter, bounds and logged errors. A refused call is checked by its effect as well as
 * its return value, with a LogCapture opened after the setup so that only later errors count.
 * Vertices are set before indices and blend shape frames, because both are checked against the
 * vertex count.
 */
#include "platform/mesh/mesh.h"

#include "platform/runtime/log.h"
#include "test_meshes.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// The largest valid index is 2 and the box around the points runs from (0, 0, 0) to (1, 0, 1); the
// index and bounds tests rely on both.
std::vector<Vector3> threePoints() { return {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}; }

TEST(Mesh, NewMeshHasOneEmptyTriangleSubmeshAnd16BitIndices) {
    const Mesh mesh;
    EXPECT_EQ(mesh.VertexCount(), 0);
    ASSERT_EQ(mesh.SubMeshCount(), 1);
    EXPECT_TRUE(mesh.GetSubMesh(0).indices.empty());
    EXPECT_EQ(mesh.GetSubMesh(0).topology, MeshTopology::Triangles);
    EXPECT_EQ(mesh.GetIndexFormat(), IndexFormat::UInt16);
    EXPECT_FALSE(mesh.IsDynamic());
}

TEST(Mesh, EveryChangeBumpsTheVersion) {
    Mesh mesh;
    std::uint64_t seen = mesh.Version();
    // Each call moves the mark up to the current version, so it answers only for what happened
    // since the previous call. That is why the second call after Clear() must give false.
    const auto bumped = [&] {
        const bool changed = mesh.Version() > seen;
        seen = mesh.Version();
        return changed;
    };
    mesh.SetVertices(threePoints());
    EXPECT_TRUE(bumped());
    mesh.SetTriangles(std::vector<std::uint32_t>{0, 1, 2});
    EXPECT_TRUE(bumped());
    mesh.RecalculateNormals();
    EXPECT_TRUE(bumped());
    mesh.RecalculateBounds();
    EXPECT_TRUE(bumped());
    mesh.SetColors(std::vector<Color>(3));
    EXPECT_TRUE(bumped());
    mesh.Clear();
    EXPECT_TRUE(bumped());
    EXPECT_FALSE(bumped());  // reading leaves it alone
}

TEST(Mesh, AssignmentNeverTakesTheVersionBack) {
    Mesh often;
    // Ten changes push the version well up before a barely used mesh is assigned over it. Taking
    // over the source's lower count would make a reader that remembers the last version miss the
    // new contents.
    for (int i = 0; i < 10; ++i) often.SetVertices(threePoints());
    const std::uint64_t before = often.Version();
    const Mesh fresh;
    often = fresh;
    EXPECT_GT(often.Version(), before);
    Mesh moved;
    const std::uint64_t beforeMove = often.Version();
    often = std::move(moved);
    EXPECT_GT(often.Version(), beforeMove);
}

TEST(Mesh, CopiesAreIndependent) {
    Mesh original;
    original.SetVertices(threePoints());
    Mesh copy = original;
    copy.SetVertices(std::vector<Vector3>{{5, 5, 5}});
    EXPECT_EQ(original.VertexCount(), 3);
    EXPECT_EQ(copy.VertexCount(), 1);
}

TEST(Mesh, SetIndicesRefusesWhatTheMeshCannotDraw) {
    struct Case {
        const char* what;
        std::vector<std::uint32_t> indices;
        int subMesh;
    };
    const Case cases[] = {
        {"index past the vertices", {0, 1, 3}, 0},
        {"submesh that does not exist", {0, 1, 2}, 1},
        {"negative submesh", {0, 1, 2}, -1},
    };
    for (const Case& c : cases) {
        // A fresh mesh for each case keeps one refusal from hiding another: exactly one error, and
        // submesh 0 still as empty as it began.
        Mesh mesh;
        mesh.SetVertices(threePoints());
        LogCapture log;
        EXPECT_FALSE(mesh.SetIndices(c.indices, MeshTopology::Triangles, c.subMesh)) << c.what;
        EXPECT_EQ(log.Errors().size(), 1u) << c.what;
        EXPECT_TRUE(mesh.GetSubMesh(0).indices.empty()) << c.what;
    }
}

TEST(Mesh, IndicesPast16BitsNeedThe32BitFormat) {
    Mesh mesh;
    // With 70000 vertices index 65536 is in range, so only the format can refuse it: 16 bits end
    // at 65535.
    mesh.SetVertices(std::vector<Vector3>(70000, Vector3{0.0f}));
    const std::vector<std::uint32_t> far{0, 1, 65536};
    LogCapture log;
    EXPECT_FALSE(mesh.SetTriangles(far));
    ASSERT_TRUE(mesh.SetIndexFormat(IndexFormat::UInt32));
    EXPECT_TRUE(mesh.SetTriangles(far));
    // Narrowing is refused while a stored index needs 32 bits, and the format stays as it was.
    // This is the second of the two errors counted below.
    EXPECT_FALSE(mesh.SetIndexFormat(IndexFormat::UInt16));
    EXPECT_EQ(mesh.GetIndexFormat(), IndexFormat::UInt32);
    EXPECT_EQ(log.Errors().size(), 2u);
}

TEST(Mesh, SetIndicesCanSkipTheBoundsUpdate) {
    Mesh mesh;
    mesh.SetVertices(threePoints());
    mesh.SetTriangles(std::vector<std::uint32_t>{0, 1, 2}, 0, /*calculateBounds=*/false);
    // The vertices are already set, so the default bounds show that SetVertices does not compute
    // them either.
    EXPECT_EQ(mesh.GetBounds(), Bounds{});
    mesh.SetTriangles(std::vector<std::uint32_t>{0, 1, 2});
    EXPECT_EQ(mesh.GetBounds(), Bounds::FromMinMax({0, 0, 0}, {1, 0, 1}));
}

TEST(Mesh, TextureChannelsKeepTheirDimension) {
    Mesh mesh;
    mesh.SetUVs(0, std::vector<Vector2>{{0.5f, 0.25f}});
    mesh.SetUVs(1, std::vector<Vector3>{{1, 2, 3}});
    mesh.SetUVs(3, std::vector<Vector4>{{1, 2, 3, 4}});
    EXPECT_EQ(mesh.UVDimension(0), 2);
    // Channels are read back as Vector4 with the missing components zero; UVDimension is what
    // tells a padded value from a real one.
    EXPECT_EQ(mesh.UVs(0).front(), Vector4(0.5f, 0.25f, 0, 0));
    EXPECT_EQ(mesh.UVDimension(1), 3);
    EXPECT_EQ(mesh.UVs(1).front(), Vector4(1, 2, 3, 0));
    EXPECT_EQ(mesh.UVDimension(3), 4);
    EXPECT_TRUE(mesh.UVs(2).empty());

    LogCapture log;
    mesh.SetUVs(4, std::vector<Vector2>{{1, 1}});
    EXPECT_TRUE(mesh.UVs(4).empty());
    EXPECT_EQ(log.Errors().size(), 2u);
}

TEST(Mesh, Colors32RoundTripExactly) {
    Mesh mesh;
    const std::vector<Color32> colours{{0, 1, 128, 255}, {254, 127, 3, 0}};
    mesh.SetColors32(colours);
    EXPECT_EQ(mesh.Colors32(), colours);
    // Out of range channels are clamped before scaling, and 0.5 x 255 = 127.5 rounds up to 128.
    EXPECT_EQ(ToColor32(Color{2.0f, -1.0f, 0.5f, 1.0f}), (Color32{255, 0, 128, 255}));
}

TEST(Mesh, BlendShapeFramesGatherUnderTheirShapeName) {
    Mesh mesh;
    mesh.SetVertices(threePoints());
    const std::vector<Vector3> deltas(3, Vector3{0, 1, 0});
    EXPECT_TRUE(mesh.AddBlendShapeFrame("smile", 50.0f, deltas));
    EXPECT_TRUE(mesh.AddBlendShapeFrame("blink", 100.0f, deltas, deltas, deltas));
    // Another shape was added in between, so the frame must be matched by name and not joined to
    // the latest shape. Shapes keep the order in which their names first appeared.
    EXPECT_TRUE(mesh.AddBlendShapeFrame("smile", 100.0f, deltas));
    ASSERT_EQ(mesh.BlendShapes().size(), 2u);
    EXPECT_EQ(mesh.BlendShapes()[0].name, "smile");
    ASSERT_EQ(mesh.BlendShapes()[0].frames.size(), 2u);
    EXPECT_EQ(mesh.BlendShapes()[0].frames[1].weight, 100.0f);
    // Normal deltas left out are stored as zeros, one for each vertex.
    EXPECT_EQ(mesh.BlendShapes()[0].frames[0].deltaNormals, std::vector<Vector3>(3, Vector3{0.0f}));

    LogCapture log;
    // Two deltas for three vertices are refused before a shape named "short" is created.
    EXPECT_FALSE(mesh.AddBlendShapeFrame("short", 1.0f, std::vector<Vector3>(2)));
    EXPECT_EQ(mesh.BlendShapes().size(), 2u);
    mesh.ClearBlendShapes();
    EXPECT_TRUE(mesh.BlendShapes().empty());
}

TEST(Mesh, ClearKeepsNameFormatAndDynamicMark) {
    Mesh mesh = test::GridMesh(3);
    mesh.SetName("cell");
    mesh.MarkDynamic();
    mesh.SetSubMeshCount(3);
    mesh.SetBindPoses(std::vector<Matrix4>{Matrix4{1.0f}});
    mesh.Clear();
    EXPECT_EQ(mesh.VertexCount(), 0);
    EXPECT_EQ(mesh.SubMeshCount(), 1);
    EXPECT_TRUE(mesh.BindPoses().empty());
    EXPECT_EQ(mesh.Name(), "cell");
    EXPECT_TRUE(mesh.IsDynamic());
}

}  // namespace
}  // namespace platform
