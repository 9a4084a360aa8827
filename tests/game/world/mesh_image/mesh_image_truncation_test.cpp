// Every cut of a valid image, and every single damaged byte, is answered with an
// error or a mesh, never a crash.
#include "full_mesh.h"
#include "game/ground/mesh_binary_serializer.h"

#include <gtest/gtest.h>

namespace Ostrivale::Game {
namespace {

TEST(MeshImageTruncation, EveryPrefixIsAnEndOfDataError) {
    const std::vector<std::uint8_t> image = MeshBinarySerializer::Serialize(test::FullMesh());
    // The whole image has to be readable first, or the failures below would prove nothing about
    // the cuts.
    ASSERT_TRUE(MeshBinarySerializer::Deserialize(image).result.Ok());
    // Lengths run from 0, where the magic is missing, to one byte short, where only the End id is.
    for (std::size_t length = 0; length < image.size(); ++length) {
        const std::span<const std::uint8_t> cut(image.data(), length);
        const MeshRead r = MeshBinarySerializer::Deserialize(cut);
        ASSERT_EQ(r.result.status, MeshReadStatus::Malformed) << "cut at " << length;
        ASSERT_EQ(r.mesh, nullptr);
        ASSERT_NE(r.result.error.find("end of data"), std::string::npos) << length << ": " << r.result.error;
    }
}

TEST(MeshImageTruncation, EveryDamagedByteIsHandled) {
    const std::vector<std::uint8_t> image = MeshBinarySerializer::Serialize(test::FullMesh());
    for (std::size_t at = 0; at < image.size(); ++at) {
        // As the top byte of a count, 0x7F makes it huge and 0xFF makes it negative; 0x00 in place
        // of a chunk id ends the image early.
        for (std::uint8_t value : {std::uint8_t{0x00}, std::uint8_t{0x7F}, std::uint8_t{0xFF}}) {
            std::vector<std::uint8_t> damaged = image;
            damaged[at] = value;
            const MeshRead r = MeshBinarySerializer::Deserialize(damaged);
            // Some damage still gives a valid image, so either outcome is accepted, but status and
            // pointer must agree.
            ASSERT_EQ(r.result.Ok(), r.mesh != nullptr) << at;
        }
    }
}

}  // namespace
}  // namespace Ostrivale::Game
