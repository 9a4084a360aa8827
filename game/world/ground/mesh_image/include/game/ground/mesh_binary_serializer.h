#pragma once
// Turns a mesh into the compact byte image saved with the player's progress, and
// back. Images written by earlier versions of the game must keep reading, so the
// layout never changes: header (magic, vertex count, submesh count, positions),
// then tagged chunks (see MeshChunkId) up to an End tag; little-endian throughout.
//
// Reading trusts nothing in the bytes: every count is checked against the bytes
// that are left before anything is allocated, and a bad image is reported to the
// caller with the byte where it went wrong.
#include "game/ground/mesh_chunk_id.h"
#include "platform/mesh/mesh.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Ostrivale::Game {

enum class MeshReadStatus {
    Ok,
    NotAMeshImage,  // wrong magic: not an image at all, nothing to report
    Malformed,      // cut short or inconsistent; `error` says where and why
};

struct MeshReadResult {
    MeshReadStatus status = MeshReadStatus::Ok;
    std::string error;

    bool Ok() const { return status == MeshReadStatus::Ok; }
};

struct MeshRead {
    std::shared_ptr<platform::Mesh> mesh;  // null unless the read succeeded
    MeshReadResult result;
};

class MeshBinarySerializer {
public:
    static std::vector<std::uint8_t> Serialize(const platform::Mesh& mesh);

    // Replaces the target's contents with the image's (its name too, when the
    // image has one). A failed read leaves the target exactly as it was.
    static MeshReadResult Deserialize(std::span<const std::uint8_t> image, platform::Mesh& target);
    // Reads the image into a new mesh.
    static MeshRead Deserialize(std::span<const std::uint8_t> image);
};

}  // namespace Ostrivale::Game
