// Saved mesh images come from the save file: whatever the bytes, the reader answers
// with a mesh or an error. A mesh it accepts must write back to an image that reads
// again to the same image, and must be safe to recalculate.
#include "game/ground/mesh_binary_serializer.h"

#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Ostrivale::Game::MeshBinarySerializer;
    const Ostrivale::Game::MeshRead read = MeshBinarySerializer::Deserialize(std::span(data, size));
    if ((read.mesh != nullptr) != read.result.Ok()) std::abort();
    if (!read.mesh) return 0;

    const std::vector<std::uint8_t> image = MeshBinarySerializer::Serialize(*read.mesh);
    const Ostrivale::Game::MeshRead again = MeshBinarySerializer::Deserialize(image);
    if (!again.result.Ok() || MeshBinarySerializer::Serialize(*again.mesh) != image) std::abort();

    read.mesh->RecalculateNormals();
    read.mesh->RecalculateBounds();
    return 0;
}
