// The reader on hand-built images, good and bad.
#include "game/ground/mesh_binary_serializer.h"
#include "image_bytes.h"
#include "platform/runtime/log.h"

#include <gtest/gtest.h>

namespace Ostrivale::Game {
namespace {

using platform::Mesh;
using platform::MeshTopology;
using platform::Vector3;
using platform::Vector4;
using test::ImageBytes;

// Three vertices and one submesh: the start of most images below.
ImageBytes triangleHeader() { return ImageBytes().Header(3, 1).Floats({0, 0, 0, 0, 0, 1, 1, 0, 0}); }

// Uses the overload that makes its own mesh; the tests below expect a null mesh pointer whenever
// the status is not Ok.
MeshRead read(const ImageBytes& image) { return MeshBinarySerializer::Deserialize(image.bytes); }

TEST(MeshImageReader, ReadsPositionsAndSubmeshes) {
    // The submesh chunk is id 10, then topology 0, an index count of 3, an index size of 1 byte
    // and the indices themselves. The last 0 is the End id, without which the image is malformed.
    const MeshRead r = read(triangleHeader().U8(10).U8(0).I32(3).U8(1).Raw({0, 1, 2}).U8(0));
    ASSERT_TRUE(r.result.Ok()) << r.result.error;
    EXPECT_EQ(r.mesh->Vertices(), (std::vector<Vector3>{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}));
    ASSERT_EQ(r.mesh->SubMeshCount(), 1);
    EXPECT_EQ(r.mesh->GetSubMesh(0).indices, (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_EQ(r.mesh->GetSubMesh(0).topology, MeshTopology::Triangles);
    // The image holds no bounds, so they have to come from the positions: x and z run from 0 to 1
    // and y stays 0.
    EXPECT_EQ(r.mesh->GetBounds(), platform::Bounds::FromMinMax({0, 0, 0}, {1, 0, 1}));
}

TEST(MeshImageReader, WrongMagicIsNoMeshAndNoMessage) {
    platform::LogCapture log;
    ImageBytes notMesh;
    // The magic differs from "Mesh" only in letter case, and the rest is a valid empty image, so
    // the magic alone decides the result. It has a status of its own, apart from Malformed.
    notMesh.Raw({'M', 'E', 'S', 'H'}).I32(0).I32(0).U8(0);
    const MeshRead r = read(notMesh);
    EXPECT_EQ(r.result.status, MeshReadStatus::NotAMeshImage);
    EXPECT_EQ(r.mesh, nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

// The format follows from the vertex count alone, as the one submesh here has no indices. 65534 is
// the last count that stays at 16 bits.
TEST(MeshImageReader, VertexCountFrom65535TakesThe32BitFormat) {
    for (const auto& [vc, format] : {std::pair{65534, platform::IndexFormat::UInt16},
                                    std::pair{65535, platform::IndexFormat::UInt32},
                                    std::pair{65536, platform::IndexFormat::UInt32}}) {
        ImageBytes image;
        image.Header(vc, 1);
        // Appends the positions as zeros, three 4-byte floats per vertex; 65535 vertices take
        // 786420 bytes.
        image.bytes.resize(image.bytes.size() + 12u * vc, 0);
        image.U8(0);
        const MeshRead r = read(image);
        ASSERT_TRUE(r.result.Ok()) << vc;
        EXPECT_EQ(r.mesh->VertexCount(), vc);
        EXPECT_EQ(r.mesh->GetIndexFormat(), format) << vc;
    }
}

// A submesh chunk carries no slot number, so the reader fills slots from 0 upwards. The points
// saved from the third submesh therefore land in slot 1, and slot 2 remains empty although the
// header counts three.
TEST(MeshImageReader, SubmeshChunksFillSlotsInOrder) {
    // Three submeshes saved, of which only the first and the last had indices.
    const MeshRead r = read(ImageBytes()
                                .Header(4, 3)
                                .Floats({0, 0, 0, 1, 0, 0, 2, 0, 0, 3, 0, 0})
                                .U8(10).U8(3).I32(2).U8(1).Raw({0, 1})
                                .U8(10).U8(5).I32(2).U8(2).U16(3).U16(2)
                                .U8(0));
    ASSERT_TRUE(r.result.Ok()) << r.result.error;
    ASSERT_EQ(r.mesh->SubMeshCount(), 3);
    EXPECT_EQ(r.mesh->GetSubMesh(0).topology, MeshTopology::Lines);
    EXPECT_EQ(r.mesh->GetSubMesh(1).topology, MeshTopology::Points);
    EXPECT_EQ(r.mesh->GetSubMesh(1).indices, (std::vector<std::uint32_t>{3, 2}));
    EXPECT_TRUE(r.mesh->GetSubMesh(2).indices.empty());
}

TEST(MeshImageReader, UnknownChunkIdsAreSkippedOneByteAtATime) {
    // Ids 13, 200 and 255 cost one byte each, and the reader then meets id 1, the name. Chunks
    // have no length field, so the reader cannot jump over the contents of an id it does not know.
    const MeshRead r = read(triangleHeader().U8(13).U8(200).U8(255).U8(1).ShortString("a").U8(0));
    ASSERT_TRUE(r.result.Ok()) << r.result.error;
    EXPECT_EQ(r.mesh->Name(), "a");
}

TEST(MeshImageReader, BadTextureDimensionLeavesTheChannelEmpty) {
    // Dimension 5: no entries are read, so the next bytes are chunk ids again.
    const MeshRead r = read(triangleHeader().U8(7).U8(5).U8(6).U8(2).Floats({1, 2, 3, 4, 5, 6}).U8(0));
    ASSERT_TRUE(r.result.Ok()) << r.result.error;
    EXPECT_TRUE(r.mesh->UVs(1).empty());
    EXPECT_EQ(r.mesh->UVs(0), (std::vector<Vector4>{{1, 2, 0, 0}, {3, 4, 0, 0}, {5, 6, 0, 0}}));
    EXPECT_EQ(r.mesh->UVDimension(0), 2);
}

TEST(MeshImageReader, TextureEntriesAreWidenedWithZeros) {
    // Id 9 is texture channel 3. Nine floats at dimension 3 make three entries, each with w set to
    // 0, while the mesh still remembers that the channel had three components.
    const MeshRead r = read(triangleHeader().U8(9).U8(3).Floats({1, 2, 3, 4, 5, 6, 7, 8, 9}).U8(0));
    ASSERT_TRUE(r.result.Ok()) << r.result.error;
    EXPECT_EQ(r.mesh->UVs(3), (std::vector<Vector4>{{1, 2, 3, 0}, {4, 5, 6, 0}, {7, 8, 9, 0}}));
    EXPECT_EQ(r.mesh->UVDimension(3), 3);
}

TEST(MeshImageReader, FramesOfOneNameJoinOneShape) {
    ImageBytes image;
    image.Header(1, 0).Floats({0, 0, 0});
    // A blend shape chunk holds the name, the frame count and, for each frame, a weight and nine
    // floats per vertex. The second chunk repeats the name, so its frame is appended to the
    // existing shape as frames[1] instead of starting a second shape.
    image.U8(12).ShortString("s").I32(1).F32(10).Floats({1, 0, 0, 0, 0, 0, 0, 0, 0});
    image.U8(12).ShortString("s").I32(1).F32(20).Floats({2, 0, 0, 0, 0, 0, 0, 0, 0});
    image.U8(0);
    const MeshRead r = read(image);
    ASSERT_TRUE(r.result.Ok()) << r.result.error;
    ASSERT_EQ(r.mesh->BlendShapes().size(), 1u);
    ASSERT_EQ(r.mesh->BlendShapes()[0].frames.size(), 2u);
    EXPECT_EQ(r.mesh->BlendShapes()[0].frames[1].deltaVertices[0], Vector3(2, 0, 0));
}

TEST(MeshImageReader, DamagedImagesAreErrorsThatSayWhere) {
    struct Case {
        const char* what;
        ImageBytes image;
        const char* message;
    };
    // The byte in a message is where the reader stands: a bad vertex count is reported at 8, after
    // the 4-byte magic and the 4-byte count, and a missing End at 48, after 12 header bytes and 36
    // bytes of positions. The huge counts also probe the size arithmetic: 1 << 28 bind poses of 64
    // bytes are 2^34 bytes, which wraps to 0 in 32 bits and would pass a check done in that width.
    const Case cases[] = {
        {"nothing at all", ImageBytes(), "end of data in magic at byte 0"},
        {"negative vertex count", ImageBytes().Header(-1, 1), "negative vertex count -1 at byte 8"},
        {"negative submesh count", ImageBytes().Header(0, -5), "negative submesh count -5 at byte 12"},
        {"huge submesh count", ImageBytes().Header(0, 1 << 30).U8(0), "implausible submesh count"},
        {"more positions than bytes", ImageBytes().Header(0x7FFFFFFF, 1).U8(0), "end of data in positions"},
        {"no End", triangleHeader(), "end of data in chunk id at byte 48"},
        {"normals cut short", triangleHeader().U8(2).Floats({0, 1, 0}), "end of data in normals"},
        {"huge index count", triangleHeader().U8(10).U8(0).I32(0x7FFFFFFF).U8(4).U8(0), "end of data in indices"},
        {"index size 3", triangleHeader().U8(10).U8(0).I32(3).U8(3).Raw({0, 1, 2}).U8(0),
         "index size 3 is not 1, 2 or 4"},
        {"index past the vertices", triangleHeader().U8(10).U8(0).I32(3).U8(1).Raw({0, 1, 3}).U8(0),
         "index 3 is not below the 3 vertices"},
        {"negative 32-bit index", triangleHeader().U8(10).U8(0).I32(1).U8(4).I32(-1).U8(0),
         "index 4294967295 is not below"},
        {"unknown topology", triangleHeader().U8(10).U8(1).I32(3).U8(1).Raw({0, 1, 2}).U8(0),
         "unknown submesh topology 1"},
        {"more index lists than submeshes",
         triangleHeader().U8(10).U8(0).I32(3).U8(1).Raw({0, 1, 2}).U8(10).U8(0).I32(3).U8(1).Raw({0, 1, 2}).U8(0),
         "more index lists than the 1 submeshes"},
        {"huge bind pose count", triangleHeader().U8(11).I32(1 << 28).U8(0), "end of data in bind poses"},
        {"huge frame count", triangleHeader().U8(12).ShortString("s").I32(1 << 30).U8(0),
         "end of data in blend shape frames"},
        {"name longer than the data", triangleHeader().U8(1).U8(100).Raw({'a', 'b'}), "end of data in name"},
        {"six-byte name length", triangleHeader().U8(1).Raw({0x80, 0x80, 0x80, 0x80, 0x80, 0x01}),
         "end of data in name"},
    };
    for (const Case& c : cases) {
        const MeshRead r = read(c.image);
        EXPECT_EQ(r.result.status, MeshReadStatus::Malformed) << c.what;
        EXPECT_EQ(r.mesh, nullptr) << c.what;
        // Only a part of the message is compared, so a case may leave out the byte position.
        EXPECT_NE(r.result.error.find(c.message), std::string::npos) << c.what << ": " << r.result.error;
    }
}

// Channels that the image lacks must be cleared, not kept: ten old normals would not fit three new
// vertices. The name and the dynamic mark are the exceptions and survive, until an image brings a
// name of its own.
TEST(MeshImageReader, IntoATargetReplacesItsContents) {
    Mesh target;
    target.SetName("kept");
    target.MarkDynamic();
    target.SetVertices(std::vector<Vector3>(10, Vector3{5.0f}));
    target.SetNormals(std::vector<Vector3>(10, Vector3{0, 1, 0}));
    target.AddBlendShapeFrame("old", 1.0f, std::vector<Vector3>(10));
    const std::uint64_t before = target.Version();

    const MeshReadResult r = MeshBinarySerializer::Deserialize(triangleHeader().U8(0).bytes, target);
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(target.VertexCount(), 3);
    EXPECT_TRUE(target.Normals().empty());
    EXPECT_TRUE(target.BlendShapes().empty());
    EXPECT_EQ(target.Name(), "kept");  // the image has no name of its own
    EXPECT_TRUE(target.IsDynamic());
    EXPECT_GT(target.Version(), before);

    ASSERT_TRUE(MeshBinarySerializer::Deserialize(triangleHeader().U8(1).ShortString("new").U8(0).bytes, target).Ok());
    EXPECT_EQ(target.Name(), "new");
}

// The target may change only once the whole image has been read. The first bad image has three
// good positions and lacks just its End, so a reader that filled the target as it went would
// already have replaced the ten vertices. The second fails at the magic, which covers the other
// failing status.
TEST(MeshImageReader, AFailedReadLeavesTheTargetAlone) {
    Mesh target;
    target.SetVertices(std::vector<Vector3>(10, Vector3{5.0f}));
    const Mesh before = target;
    const std::uint64_t version = target.Version();
    for (const ImageBytes& bad : {triangleHeader(), ImageBytes().Raw({1, 2, 3, 4}).U8(0)}) {
        EXPECT_FALSE(MeshBinarySerializer::Deserialize(bad.bytes, target).Ok());
        EXPECT_EQ(target.Vertices(), before.Vertices());
        // An equal version shows that the target was not even written with the same values.
        EXPECT_EQ(target.Version(), version);
    }
}

}  // namespace
}  // namespace Ostrivale::Game
