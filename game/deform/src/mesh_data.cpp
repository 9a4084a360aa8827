/*
 * Fills the plain data that deformers work on from a mesh or a transform, and restores or measures
 * its vertices.
 */
#include "game/deform/mesh_data.h"

#include "platform/scene/transform.h"

#include <algorithm>

namespace Ostrivale::Game::Deform {

MeshData MeshData::FromMesh(const platform::Mesh& mesh) {
    MeshData data;
    data.vertices = mesh.Vertices();
    // The second copy holds the undeformed positions that ResetVertices goes back to.
    data.baseVertices = mesh.Vertices();
    data.normals = mesh.Normals();
    data.tangents = mesh.Tangents();
    data.colors = mesh.Colors();
    return data;
}

void MeshData::ResetVertices() {
    // Copies only the part both arrays cover, so vertices beyond a short base array keep their
    // current positions.
    const std::size_t n = std::min(vertices.size(), baseVertices.size());
    std::copy_n(baseVertices.begin(), n, vertices.begin());
}

Bounds VertexBounds(const MeshData& data) {
    Vector3 lo{0.0f}, hi{0.0f};
    for (const Vector3& v : data.vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    return Bounds::FromMinMax(lo, hi);
}

TransformData TransformData::From(const platform::Transform& t) {
    TransformData d;
    d.position = t.Position();
    d.localPosition = t.LocalPosition();
    d.rotation = t.Rotation();
    d.localRotation = t.LocalRotation();
    d.localScale = t.LocalScale();
    d.lossyScale = t.LossyScale();
    d.right = t.Right();
    d.up = t.Up();
    d.forward = t.Forward();
    return d;
}

}  // namespace Ostrivale::Game::Deform
