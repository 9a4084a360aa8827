/*
 * Writes a mesh to bytes, reads them back and compares the result with the original. One test goes
 * through the channels of the small shared mesh, the other takes a mesh too large for 16-bit
 * indices. Agreement here shows only that writer and reader match each other, since no expected
 * bytes are spelled out.
 */
#include "full_mesh.h"
#include "game/ground/mesh_binary_serializer.h"

#include <gtest/gtest.h>

namespace Ostrivale::Game {
namespace {

using platform::Mesh;

TEST(MeshImageRoundTrip, EveryChannelComesBack) {
    const Mesh original = test::FullMesh();
    const MeshRead back = MeshBinarySerializer::Deserialize(MeshBinarySerializer::Serialize(original));
    ASSERT_TRUE(back.result.Ok()) << back.result.error;
    const Mesh& mesh = *back.mesh;
    EXPECT_EQ(mesh.Name(), original.Name());
    EXPECT_EQ(mesh.Vertices(), original.Vertices());
    EXPECT_EQ(mesh.Normals(), original.Normals());
    EXPECT_EQ(mesh.Tangents(), original.Tangents());
    EXPECT_EQ(mesh.Colors32(), original.Colors32());
    EXPECT_EQ(mesh.BoneWeights(), original.BoneWeights());
    for (int channel = 0; channel < Mesh::UVChannelCount; ++channel) {
        EXPECT_EQ(mesh.UVs(channel), original.UVs(channel)) << channel;
    }
    EXPECT_EQ(mesh.UVDimension(0), 2);
    EXPECT_EQ(mesh.UVDimension(1), 3);
    EXPECT_EQ(mesh.UVDimension(3), 4);
    EXPECT_EQ(mesh.SubMeshes(), original.SubMeshes());
    EXPECT_EQ(mesh.BindPoses(), original.BindPoses());
    EXPECT_EQ(mesh.BlendShapes(), original.BlendShapes());
    EXPECT_EQ(mesh.GetBounds(), original.GetBounds());
    // Writing the copy again must give the same bytes, which also covers the order and encoding of
    // the chunks.
    EXPECT_EQ(MeshBinarySerializer::Serialize(mesh), MeshBinarySerializer::Serialize(original));
}

TEST(MeshImageRoundTrip, LargeMeshKeeps32BitIndices) {
    Mesh original;
    original.SetIndexFormat(platform::IndexFormat::UInt32);
    std::vector<platform::Vector3> positions(70000);
    for (std::size_t i = 0; i < positions.size(); ++i) positions[i] = {float(i), float(i % 7), -float(i)};
    original.SetVertices(positions);
    // The indices lie on both sides of the 16-bit limit, 65535 and 65536, and include the last
    // vertex, 69999. An index cut to 16 bits would come back as another vertex: 65536 as 0.
    original.SetTriangles(std::vector<std::uint32_t>{0, 69999, 12345, 65536, 65535, 1});
    const MeshRead back = MeshBinarySerializer::Deserialize(MeshBinarySerializer::Serialize(original));
    ASSERT_TRUE(back.result.Ok()) << back.result.error;
    EXPECT_EQ(back.mesh->GetIndexFormat(), platform::IndexFormat::UInt32);
    EXPECT_EQ(back.mesh->Vertices(), original.Vertices());
    EXPECT_EQ(back.mesh->SubMeshes(), original.SubMeshes());
}

}  // namespace
}  // namespace Ostrivale::Game
