#pragma once
// Sizes and codes of the saved mesh image shared by its writer and its reader.
#include "platform/mesh/mesh_types.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace Ostrivale::Game::detail {

inline constexpr std::size_t Vec3Bytes = 12;
inline constexpr std::size_t Vec4Bytes = 16;
inline constexpr std::size_t Color32Bytes = 4;
inline constexpr std::size_t BoneWeightBytes = 32;  // four (int32 bone, float32 weight) pairs
inline constexpr std::size_t MatrixBytes = 64;
inline constexpr std::size_t BlendDeltaBytes = 3 * Vec3Bytes;  // position, normal, tangent
// At 65535 vertices and up a mesh takes 32-bit indices (one below the 16-bit range:
// the format's own rule, kept so that old images read back alike).
inline constexpr std::int32_t VertexCountFor32BitIndices = 65535;

inline std::optional<platform::MeshTopology> TopologyFromCode(std::uint8_t code) {
    using platform::MeshTopology;
    switch (code) {
        case 0: return MeshTopology::Triangles;
        case 2: return MeshTopology::Quads;
        case 3: return MeshTopology::Lines;
        case 4: return MeshTopology::LineStrip;
        case 5: return MeshTopology::Points;
        default: return std::nullopt;
    }
}

}  // namespace Ostrivale::Game::detail
