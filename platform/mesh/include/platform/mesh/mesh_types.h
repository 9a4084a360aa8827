#pragma once
// Value types that a mesh is made of, apart from the math types.
#include "platform/math/types.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// The numeric codes are the ones saved mesh images carry.
enum class MeshTopology : std::uint8_t {
    Triangles = 0,
    Quads = 2,
    Lines = 3,
    LineStrip = 4,
    Points = 5,
};

// Width of the indices as the GPU takes them; a mesh holds them as 32-bit values
// either way.
enum class IndexFormat : std::uint8_t { UInt16, UInt32 };

// A colour with 8 bits per channel, the compact form vertex colours are stored in.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    friend bool operator==(const Color32&, const Color32&) = default;
};

inline Color32 ToColor32(const Color& c) {
    const auto channel = [](float v) {
        return static_cast<std::uint8_t>(std::nearbyint(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

inline Color ToColor(const Color32& c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

// Skinning influence of up to four bones on one vertex.
struct BoneWeight {
    std::int32_t boneIndex0 = 0, boneIndex1 = 0, boneIndex2 = 0, boneIndex3 = 0;
    float weight0 = 0.0f, weight1 = 0.0f, weight2 = 0.0f, weight3 = 0.0f;
    friend bool operator==(const BoneWeight&, const BoneWeight&) = default;
};

struct SubMesh {
    MeshTopology topology = MeshTopology::Triangles;
    std::vector<std::uint32_t> indices;
    friend bool operator==(const SubMesh&, const SubMesh&) = default;
};

// One frame of a blend shape: per-vertex offsets reached at `weight`.
// The three delta arrays always hold one entry per vertex of the mesh.
struct BlendShapeFrame {
    float weight = 0.0f;
    std::vector<Vector3> deltaVertices;
    std::vector<Vector3> deltaNormals;
    std::vector<Vector3> deltaTangents;
    friend bool operator==(const BlendShapeFrame&, const BlendShapeFrame&) = default;
};

struct BlendShape {
    std::string name;
    std::vector<BlendShapeFrame> frames;
    friend bool operator==(const BlendShape&, const BlendShape&) = default;
};

}  // namespace platform
