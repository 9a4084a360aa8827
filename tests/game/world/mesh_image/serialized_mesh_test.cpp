/*
 * Checks a record that offers one mesh both as saved bytes and as a live object. Setting a mesh
 * writes the bytes at once, and setting bytes replaces the mesh. GetMesh returns the live mesh if
 * there is one and otherwise reads the bytes, so an unreadable image shows up there and not when
 * the record is made.
 */
#include "game/ground/serialized_mesh.h"

#include "full_mesh.h"
#include "game/ground/mesh_binary_serializer.h"
#include "platform/runtime/log.h"

#include <gtest/gtest.h>

namespace Ostrivale::Game {
namespace {

using platform::Mesh;

TEST(SerializedMesh, SetMeshWritesTheImageAtOnce) {
    auto mesh = std::make_shared<Mesh>(test::FullMesh());
    SerializedMesh record;
    record.SetMesh(mesh);
    const std::vector<std::uint8_t> image = MeshBinarySerializer::Serialize(*mesh);
    EXPECT_EQ(record.Data(), image);

    mesh->SetName("changed later");
    EXPECT_EQ(record.Data(), image);
    EXPECT_EQ(record.GetMesh(), mesh);  // the live mesh, changes and all
}

TEST(SerializedMesh, WithoutALiveMeshReadsTheImageOnce) {
    SerializedMesh record(MeshBinarySerializer::Serialize(test::FullMesh()));
    const std::shared_ptr<Mesh> first = record.GetMesh();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Vertices(), test::FullMesh().Vertices());
    // The test still holds the first mesh, so the same pointer means that the image was not read
    // again.
    EXPECT_EQ(record.GetMesh(), first);
}

TEST(SerializedMesh, AReleasedLiveMeshIsReadAgain) {
    SerializedMesh record;
    record.SetMesh(std::make_shared<Mesh>(test::FullMesh()));  // nobody else keeps it
    const std::shared_ptr<Mesh> again = record.GetMesh();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Name(), "ground cell 3,4");
}

TEST(SerializedMesh, NoMeshMeansNoImage) {
    SerializedMesh record(MeshBinarySerializer::Serialize(test::FullMesh()));
    record.SetMesh(nullptr);
    EXPECT_TRUE(record.Data().empty());
    EXPECT_EQ(record.GetMesh(), nullptr);
    EXPECT_EQ(SerializedMesh().GetMesh(), nullptr);
}

TEST(SerializedMesh, NewDataReplacesTheLiveMesh) {
    auto live = std::make_shared<Mesh>(test::FullMesh());
    SerializedMesh record;
    // The test keeps the old mesh alive throughout, so SetData itself has to make the record let
    // go of it.
    record.SetMesh(live);
    Mesh other;
    other.SetName("other");
    record.SetData(MeshBinarySerializer::Serialize(other));
    ASSERT_NE(record.GetMesh(), nullptr);
    EXPECT_EQ(record.GetMesh()->Name(), "other");
}

TEST(SerializedMesh, AnUnreadableImageIsLoggedAndGivesNoMesh) {
    std::vector<std::uint8_t> cut = MeshBinarySerializer::Serialize(test::FullMesh());
    // Half an image still has its magic, so it counts as damaged and not as something other than a
    // mesh.
    cut.resize(cut.size() / 2);
    SerializedMesh record(cut);
    platform::LogCapture log;
    EXPECT_EQ(record.GetMesh(), nullptr);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(log.Contains("ERROR#sm1unreadable"));
    EXPECT_TRUE(log.Contains("end of data"));
    EXPECT_EQ(record.Data(), cut);  // the saved bytes are kept as they were
}

TEST(SerializedMesh, BytesWithoutTheMagicAreQuietlyNoMesh) {
    // Wrong magic, two zero counts and an End id: only the first four bytes keep this from being
    // an empty mesh.
    SerializedMesh record(std::vector<std::uint8_t>{1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    platform::LogCapture log;
    EXPECT_EQ(record.GetMesh(), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace Ostrivale::Game
