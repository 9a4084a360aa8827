#pragma once
// Tags of the sections that follow the positions in a saved mesh image. The values
// are saved: never renumber them.
#include <cstdint>

namespace Ostrivale::Game {

enum class MeshChunkId : std::uint8_t {
    End = 0,
    Name = 1,
    Normals = 2,
    Tangents = 3,
    Colors = 4,
    BoneWeights = 5,
    UV0 = 6,
    UV1 = 7,
    UV2 = 8,
    UV3 = 9,
    Submesh = 10,
    Bindposes = 11,
    BlendShape = 12,
};

// "Mesh" in ASCII, read as a little-endian uint32.
inline constexpr std::uint32_t MeshImageMagic = 0x6873654D;

}  // namespace Ostrivale::Game
