// The writer against images built by hand from the saved layout.
#include "game/ground/mesh_binary_serializer.h"
#include "image_bytes.h"

#include <gtest/gtest.h>

#include <numeric>

namespace Ostrivale::Game {
namespace {

using platform::Mesh;
using platform::MeshTopology;
using platform::Vector3;
using platform::Vector4;
using test::ImageBytes;

// The smallest mesh with a position. Its image starts with 12 header bytes and 12 position bytes,
// so the first optional chunk begins at byte 24. A new mesh already counts one submesh, which is
// why the headers expected below say (1, 1).
Mesh onePoint() {
    Mesh mesh;
    mesh.SetVertices(std::vector<Vector3>{{1, 2, 3}});
    return mesh;
}

TEST(MeshImageWriter, PositionsOnlyEndRightAfterThePositions) {
    const std::vector<std::uint8_t> expected{
        0x4D, 0x65, 0x73, 0x68,                          // "Mesh"
        0x01, 0x00, 0x00, 0x00,                          // one vertex
        0x01, 0x00, 0x00, 0x00,                          // one (empty) submesh
        0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x40,  // 1.0, 2.0
        0x00, 0x00, 0x40, 0x40,                          // 3.0
        0x00,                                            // End
    };
    EXPECT_EQ(MeshBinarySerializer::Serialize(onePoint()), expected);
}

TEST(MeshImageWriter, EmptyMeshHasEveryVertexChannelWithNoEntries) {
    // Zero normals, tangents, ... are exactly one per vertex of no vertices.
    Mesh mesh;
    // A new mesh has one submesh, so the count must be set to 0 to get an all-zero header.
    mesh.SetSubMeshCount(0);
    const auto expected = ImageBytes()
                              .Header(0, 0)
                              .Raw({2, 3, 4, 5})          // normals, tangents, colours, bone weights
                              .Raw({6, 2, 7, 2, 8, 2, 9, 2})  // four texture channels of dimension 2
                              .U8(0)
                              .bytes;
    EXPECT_EQ(MeshBinarySerializer::Serialize(mesh), expected);
}

// The name chunk, id 1, comes directly after the positions. An empty name leaves no chunk at all,
// not one of length 0.
TEST(MeshImageWriter, NameIsWrittenOnlyWhenNotEmpty) {
    Mesh named = onePoint();
    named.SetName("tile");
    EXPECT_EQ(MeshBinarySerializer::Serialize(named),
              ImageBytes().Header(1, 1).Floats({1, 2, 3}).U8(1).Raw({0x04, 't', 'i', 'l', 'e'}).U8(0).bytes);

    Mesh unnamed = onePoint();
    unnamed.SetName("");
    EXPECT_EQ(MeshBinarySerializer::Serialize(unnamed), ImageBytes().Header(1, 1).Floats({1, 2, 3}).U8(0).bytes);
}

TEST(MeshImageWriter, LongNameHasATwoByteLength) {
    Mesh mesh = onePoint();
    mesh.SetName(std::string(200, 'x'));
    const std::vector<std::uint8_t> image = MeshBinarySerializer::Serialize(mesh);
    // 200 = 0b1'1001000: low seven bits 0x48 with the continuation bit, then 0x01.
    ASSERT_EQ(image.size(), 24u + 3u + 200u + 1u);
    // Byte 24 is the chunk id, bytes 25 and 26 are the length, and the characters start at 27.
    // With the 200 characters and the End id the image has 228 bytes.
    EXPECT_EQ(image[24], 1);
    EXPECT_EQ(image[25], 0xC8);
    EXPECT_EQ(image[26], 0x01);
    EXPECT_EQ(image[27], 'x');
    EXPECT_EQ(image.back(), 0);
}

// A vertex channel is written only if it has exactly one entry per vertex. The image stores no
// entry count for these channels, so a reader could not tell where a list of another length ends.
// Here two normals, no tangents, three colours and two texture entries all miss the count of 1,
// and the image equals that of the bare point.
TEST(MeshImageWriter, ChannelsOfAnotherCountAreLeftOut) {
    Mesh mesh = onePoint();
    mesh.SetNormals(std::vector<Vector3>{{0, 1, 0}, {0, 1, 0}});
    mesh.SetTangents(std::vector<Vector4>{});
    mesh.SetColors(std::vector<platform::Color>(3));
    mesh.SetUVs(0, std::vector<platform::Vector2>(2));
    EXPECT_EQ(MeshBinarySerializer::Serialize(mesh), ImageBytes().Header(1, 1).Floats({1, 2, 3}).U8(0).bytes);
}

TEST(MeshImageWriter, VertexChannelsInTheirOrderAndEncoding) {
    Mesh mesh = onePoint();
    mesh.SetNormals(std::vector<Vector3>{{0, 1, 0}});
    mesh.SetTangents(std::vector<Vector4>{{1, 0, 0, -1}});
    mesh.SetColors32(std::vector<platform::Color32>{{10, 20, 30, 40}});
    mesh.SetBoneWeights(std::vector<platform::BoneWeight>{{1, 2, 3, 4, 0.5f, 0.25f, 0.125f, 0.125f}});
    // Chunks follow in id order, 2 to 5. Colours take one byte per component. Bone weights are
    // interleaved as index, weight, index, weight, although the struct lists its four indices
    // first, so copying the struct as it lies in memory would give the wrong bytes.
    const auto expected = ImageBytes()
                              .Header(1, 1)
                              .Floats({1, 2, 3})
                              .U8(2).Floats({0, 1, 0})
                              .U8(3).Floats({1, 0, 0, -1})
                              .U8(4).Raw({10, 20, 30, 40})
                              .U8(5).I32(1).F32(0.5f).I32(2).F32(0.25f).I32(3).F32(0.125f).I32(4).F32(0.125f)
                              .U8(0)
                              .bytes;
    EXPECT_EQ(MeshBinarySerializer::Serialize(mesh), expected);
}

TEST(MeshImageWriter, TextureDimensionComesFromTheValues) {
    struct Case {
        const char* what;
        std::vector<Vector4> uvs;
        std::uint8_t dimension;
    };
    // Any w other than zero gives dimension 4, otherwise any z other than zero gives 3, otherwise
    // it is 2. The third case has its z in the first entry and its w in the last, so the search
    // must not stop at the first z it finds.
    const Case cases[] = {
        {"z and w zero", {{0.5f, 1, 0, 0}, {1, 1, 0, 0}}, 2},
        {"a z", {{0.5f, 1, 0, 0}, {1, 1, 2, 0}}, 3},
        {"z, then a later w", {{0, 0, 7, 0}, {0, 0, 0, 0}, {1, 1, 0, 3}}, 4},
        {"w alone", {{0, 0, 0, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}}, 4},
    };
    for (const Case& c : cases) {
        Mesh mesh;
        mesh.SetVertices(std::vector<Vector3>(c.uvs.size(), Vector3{0.0f}));
        mesh.SetUVs(2, c.uvs);  // declared as 4 components; the values decide
        ImageBytes expected;
        expected.Header(static_cast<std::int32_t>(c.uvs.size()), 1);
        for (std::size_t i = 0; i < c.uvs.size(); ++i) expected.Floats({0, 0, 0});
        // Id 8 is texture channel 2, as the ids of the four channels start at 6.
        expected.U8(8).U8(c.dimension);
        for (const Vector4& uv : c.uvs) {
            // Each entry is cut to the chosen dimension; the components left out are zero in every
            // entry, so nothing is lost.
            for (int k = 0; k < c.dimension; ++k) expected.F32(uv[k]);
        }
        expected.U8(0);
        EXPECT_EQ(MeshBinarySerializer::Serialize(mesh), expected.bytes) << c.what;
    }
}

// Image of a mesh whose one submesh is a triangle (0, 1, largest).
std::vector<std::uint8_t> submeshChunk(std::uint32_t largest) {
    Mesh mesh;
    // Indices above 0xFFFF do not fit the 16-bit format, so the wider one is chosen before they
    // are set.
    if (largest > 0xFFFF) mesh.SetIndexFormat(platform::IndexFormat::UInt32);
    // One vertex more than the largest index, so that this index is still in range.
    mesh.SetVertices(std::vector<Vector3>(largest + 1, Vector3{0.0f}));
    mesh.SetTriangles(std::vector<std::uint32_t>{0, 1, largest});
    const std::vector<std::uint8_t> image = MeshBinarySerializer::Serialize(mesh);
    // Drops the header and the positions, which leaves the submesh chunk and the End id. For a
    // largest index of 255 that is 12 + 12 * 256 = 3084 bytes. This holds only while the mesh has
    // no name or other vertex channel, whose chunks would come in between.
    return {image.begin() + 12 + 12 * (largest + 1), image.end()};
}

// Each limit is tested from both sides: 255 still fits one byte and 256 needs two, 65535 still
// fits two and 65536 needs four. The width applies to the whole list, so the small indices 0 and 1
// grow with the largest.
TEST(MeshImageWriter, IndexSizeFollowsTheLargestIndex) {
    EXPECT_EQ(submeshChunk(255), ImageBytes().U8(10).U8(0).I32(3).U8(1).Raw({0, 1, 255}).U8(0).bytes);
    EXPECT_EQ(submeshChunk(256), ImageBytes().U8(10).U8(0).I32(3).U8(2).U16(0).U16(1).U16(256).U8(0).bytes);
    EXPECT_EQ(submeshChunk(65535), ImageBytes().U8(10).U8(0).I32(3).U8(2).U16(0).U16(1).U16(65535).U8(0).bytes);
    EXPECT_EQ(submeshChunk(65536), ImageBytes().U8(10).U8(0).I32(3).U8(4).I32(0).I32(1).I32(65536).U8(0).bytes);
}

// The header keeps the full count of 3 while only slots 0 and 2 get a chunk. The chunks do not say
// which slot they came from, so on reading the quads would move to slot 1.
TEST(MeshImageWriter, OnlySubmeshesWithIndicesAreWrittenInOrder) {
    Mesh mesh;
    mesh.SetVertices(std::vector<Vector3>(4, Vector3{0.0f}));
    mesh.SetSubMeshCount(3);
    mesh.SetIndices(std::vector<std::uint32_t>{0, 1}, MeshTopology::Lines, 0);
    mesh.SetIndices(std::vector<std::uint32_t>{3, 2, 1, 0}, MeshTopology::Quads, 2);
    ImageBytes expected;
    expected.Header(4, 3);
    for (int i = 0; i < 4; ++i) expected.Floats({0, 0, 0});
    expected.U8(10).U8(3).I32(2).U8(1).Raw({0, 1});
    expected.U8(10).U8(2).I32(4).U8(1).Raw({3, 2, 1, 0});
    expected.U8(0);
    EXPECT_EQ(MeshBinarySerializer::Serialize(mesh), expected.bytes);
}

TEST(MeshImageWriter, BindPosesRowByRow) {
    platform::Matrix4 m;
    // Each element's value names its place: row 2, column 3 holds 23. The matrix is stored by
    // column but written by row, so the output begins 0, 1, 2, 3; a plain memory copy would begin
    // 0, 10, 20, 30.
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) m[column][row] = float(row * 10 + column);  // mRC = RC
    }
    Mesh mesh = onePoint();
    mesh.SetBindPoses(std::vector<platform::Matrix4>{m});
    const auto expected = ImageBytes()
                              .Header(1, 1)
                              .Floats({1, 2, 3})
                              .U8(11).I32(1)
                              .Floats({0, 1, 2, 3, 10, 11, 12, 13, 20, 21, 22, 23, 30, 31, 32, 33})
                              .U8(0)
                              .bytes;
    EXPECT_EQ(MeshBinarySerializer::Serialize(mesh), expected);
}

TEST(MeshImageWriter, BlendShapeFramesWithDeltaTriplesPerVertex) {
    Mesh mesh = onePoint();
    mesh.SetSubMeshCount(0);
    mesh.AddBlendShapeFrame("up", 50.0f, std::vector<Vector3>{{0, 1, 0}}, std::vector<Vector3>{{0, 0, 1}},
                            std::vector<Vector3>{{1, 0, 0}});
    // This frame passes only the first delta list. The image has no mark for missing lists, so the
    // other two are written as zeros and each frame keeps a weight and nine floats per vertex.
    // Both frames share one chunk under one name, with a frame count of 2.
    mesh.AddBlendShapeFrame("up", 100.0f, std::vector<Vector3>{{0, 2, 0}});
    const auto expected = ImageBytes()
                              .Header(1, 0)
                              .Floats({1, 2, 3})
                              .U8(12).ShortString("up").I32(2)
                              .F32(50).Floats({0, 1, 0, 0, 0, 1, 1, 0, 0})
                              .F32(100).Floats({0, 2, 0, 0, 0, 0, 0, 0, 0})
                              .U8(0)
                              .bytes;
    EXPECT_EQ(MeshBinarySerializer::Serialize(mesh), expected);
}

}  // namespace
}  // namespace Ostrivale::Game
