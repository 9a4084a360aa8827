#pragma once
// The deformers' working set and the transform snapshot they read. Both are plain values,
// so a background update owns its copy and never reaches back into the scene.
#include "platform/math/types.h"
#include "platform/mesh/mesh.h"

#include <cstddef>
#include <vector>

namespace platform {
class Transform;
}

namespace Ostrivale::Game::Deform {

using platform::Bounds;
using platform::Color;
using platform::Matrix4;
using platform::Quaternion;
using platform::Vector2;
using platform::Vector3;
using platform::Vector4;

// Positions being deformed, the undeformed positions and the read-only channels, all in
// the object's local space and index-aligned. Deformers change only `vertices`.
struct MeshData {
    std::vector<Vector3> vertices;
    std::vector<Vector3> baseVertices;
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents;
    std::vector<Color> colors;

    std::size_t Size() const { return vertices.size(); }

    // A mesh may lack a channel; a missing entry reads as no normal, no tangent and a
    // white colour, so a deformer never reads past an array's end.
    Vector3 NormalAt(std::size_t i) const { return i < normals.size() ? normals[i] : Vector3{0.0f}; }
    Vector4 TangentAt(std::size_t i) const { return i < tangents.size() ? tangents[i] : Vector4{0.0f}; }
    Color ColorAt(std::size_t i) const { return i < colors.size() ? colors[i] : Color{}; }
    Vector3 BaseAt(std::size_t i) const { return i < baseVertices.size() ? baseVertices[i] : vertices[i]; }

    // The working set of a mesh: its positions twice, its normals, tangents and colours.
    static MeshData FromMesh(const platform::Mesh& mesh);
    // Every position back to its undeformed place.
    void ResetVertices();
};

// The empty box at the origin grown to enclose every position, so it always holds the origin.
Bounds VertexBounds(const MeshData& data);

// A transform as read on the main thread, for work that runs off it.
struct TransformData {
    Vector3 position{0.0f};
    Vector3 localPosition{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Quaternion localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 localScale{1.0f};
    Vector3 lossyScale{1.0f};
    Vector3 right{1.0f, 0.0f, 0.0f};
    Vector3 up{0.0f, 1.0f, 0.0f};
    Vector3 forward{0.0f, 0.0f, 1.0f};

    static TransformData From(const platform::Transform& transform);
};

}  // namespace Ostrivale::Game::Deform
