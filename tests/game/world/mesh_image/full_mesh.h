/*
 * Builds a four-vertex mesh with uneven values across its channels, so that swapped, shifted or
 * dropped data shows up when a test compares it.
 */
#pragma once
// A small mesh with something in every channel the saved image has.
#include "platform/mesh/mesh.h"

namespace Ostrivale::Game::test {

inline platform::Mesh FullMesh() {
    using namespace platform;
    Mesh mesh;
    mesh.SetName("ground cell 3,4");
    mesh.SetVertices(std::vector<Vector3>{{0, 0, 0}, {0, 0.5f, 1}, {1, -0.25f, 1}, {1, 0, 0}});
    mesh.SetNormals(std::vector<Vector3>{{0, 1, 0}, {0, 0.8f, 0.6f}, {0.6f, 0.8f, 0}, {0, 1, 0}});
    mesh.SetTangents(std::vector<Vector4>{{1, 0, 0, 1}, {1, 0, 0, -1}, {0, 0, 1, 1}, {1, 0, 0, 1}});
    mesh.SetColors32(std::vector<Color32>{{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 0}, {1, 2, 3, 4}});
    mesh.SetBoneWeights(std::vector<BoneWeight>{
        {0, 1, 2, 3, 0.4f, 0.3f, 0.2f, 0.1f}, {1, 0, 0, 0, 1, 0, 0, 0}, {2, 3, 0, 0, 0.5f, 0.5f, 0, 0}, {}});
    mesh.SetUVs(0, std::vector<Vector2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh.SetUVs(1, std::vector<Vector3>{{0, 0, 1}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    // Channels 0, 1 and 3 get two, three and four components, and channel 2 stays unset, so a
    // mix-up of channel or dimension is noticed.
    mesh.SetUVs(3, std::vector<Vector4>{{0, 0, 0, 0}, {0, 1, 0, 2}, {1, 1, 3, 0}, {1, 0, 0, 0}});
    mesh.SetSubMeshCount(2);
    mesh.SetTriangles(std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}, 0);
    mesh.SetIndices(std::vector<std::uint32_t>{0, 1, 1, 2}, MeshTopology::Lines, 1);
    Matrix4 pose{1.0f};
    // Matrices are indexed column first: this fills the last column, and the next line sets row 1
    // of column 0. The result is not symmetric, so a transposed pose would not compare equal.
    pose[3] = Vector4(1, 2, 3, 1);
    pose[0][1] = 0.5f;
    mesh.SetBindPoses(std::vector<Matrix4>{Matrix4{1.0f}, pose});
    const std::vector<Vector3> up(4, Vector3{0, 0.1f, 0}), side(4, Vector3{0.2f, 0, 0}), none(4, Vector3{0.0f});
    mesh.AddBlendShapeFrame("raise", 50.0f, up, side, none);
    mesh.AddBlendShapeFrame("raise", 100.0f, side, up, side);
    mesh.AddBlendShapeFrame("tilt", 100.0f, side);
    mesh.RecalculateBounds();
    return mesh;
}

}  // namespace Ostrivale::Game::test
