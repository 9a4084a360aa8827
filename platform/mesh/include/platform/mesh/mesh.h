#pragma once
// A triangle mesh on the CPU side: vertex channels, submeshes and bounds.
//
// Channels are independent arrays. Consumers (renderer, collider, serialiser) use a
// channel only when it holds exactly one entry per vertex, so setting the positions
// to a new count leaves the other channels to be set again.
//
// Every change bumps `Version()`, so a renderer or a collider that remembers the
// version it last saw re-uploads or rebuilds only when something changed. Assigning
// one mesh to another also bumps the version of the assigned-to mesh; it never goes
// back.
#include "platform/math/types.h"
#include "platform/mesh/mesh_types.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

namespace detail {
struct NormalsReuse;

// What a mesh whose normals are recomputed again and again keeps so that the next
// recomputation redoes only the vertices near positions that moved. A copy starts
// without it; a move takes it along with the normals it describes.
class NormalsReuseSlot {
public:
    NormalsReuseSlot() noexcept;
    NormalsReuseSlot(const NormalsReuseSlot&) noexcept;
    NormalsReuseSlot(NormalsReuseSlot&& other) noexcept;
    NormalsReuseSlot& operator=(const NormalsReuseSlot&) noexcept;
    NormalsReuseSlot& operator=(NormalsReuseSlot&& other) noexcept;
    ~NormalsReuseSlot();

    void Drop() noexcept;

    std::unique_ptr<NormalsReuse> kept;
    // Full recomputations since the last drop: the first one keeps nothing, so a
    // mesh computed once (most ground cells) pays no memory for it.
    int fullRecomputes = 0;
};
}  // namespace detail

class Mesh {
public:
    static constexpr int UVChannelCount = 4;

    Mesh() = default;
    Mesh(const Mesh&) = default;
    Mesh(Mesh&&) noexcept = default;
    Mesh& operator=(const Mesh& other);
    Mesh& operator=(Mesh&& other) noexcept;
    ~Mesh() = default;

    const std::string& Name() const { return _name; }
    void SetName(std::string name);

    int VertexCount() const { return static_cast<int>(_vertices.size()); }

    const std::vector<Vector3>& Vertices() const { return _vertices; }
    void SetVertices(std::span<const Vector3> vertices);
    void SetVertices(std::vector<Vector3>&& vertices);

    const std::vector<Vector3>& Normals() const { return _normals; }
    void SetNormals(std::span<const Vector3> normals);
    void SetNormals(std::vector<Vector3>&& normals);

    // xyz is the tangent direction, w (+1 or -1) the handedness of the bitangent.
    const std::vector<Vector4>& Tangents() const { return _tangents; }
    void SetTangents(std::span<const Vector4> tangents);

    const std::vector<Color>& Colors() const { return _colors; }
    void SetColors(std::span<const Color> colors);
    std::vector<Color32> Colors32() const;
    void SetColors32(std::span<const Color32> colors);

    const std::vector<BoneWeight>& BoneWeights() const { return _boneWeights; }
    void SetBoneWeights(std::span<const BoneWeight> weights);

    // Texture coordinates are held with four components; `UVDimension` is how many
    // of them the channel was set with (2 to 4). A channel index outside 0..3 is
    // logged and ignored.
    const std::vector<Vector4>& UVs(int channel) const;
    int UVDimension(int channel) const;
    void SetUVs(int channel, std::span<const Vector2> uvs);
    void SetUVs(int channel, std::span<const Vector3> uvs);
    void SetUVs(int channel, std::span<const Vector4> uvs, int dimension = 4);

    int SubMeshCount() const { return static_cast<int>(_subMeshes.size()); }
    // Growing adds empty triangle submeshes; shrinking drops the last ones.
    void SetSubMeshCount(int count);
    const SubMesh& GetSubMesh(int index) const { return _subMeshes.at(static_cast<std::size_t>(index)); }
    const std::vector<SubMesh>& SubMeshes() const { return _subMeshes; }
    // Refused with a logged error (and false) when the submesh does not exist, an
    // index is not below the vertex count, or an index does not fit the 16-bit format.
    bool SetIndices(std::span<const std::uint32_t> indices, MeshTopology topology, int subMesh,
                    bool calculateBounds = true);
    bool SetTriangles(std::span<const std::uint32_t> triangles, int subMesh = 0, bool calculateBounds = true) {
        return SetIndices(triangles, MeshTopology::Triangles, subMesh, calculateBounds);
    }

    IndexFormat GetIndexFormat() const { return _indexFormat; }
    // Switching to 16 bits is refused (logged, false) while an index needs 32.
    bool SetIndexFormat(IndexFormat format);

    const std::vector<Matrix4>& BindPoses() const { return _bindPoses; }
    void SetBindPoses(std::span<const Matrix4> bindPoses);

    const std::vector<BlendShape>& BlendShapes() const { return _blendShapes; }
    // Adds a frame to the shape of that name, creating the shape when it is new.
    // Normal and tangent deltas may be empty (taken as zero); every non-empty delta
    // array must have one entry per vertex, else the frame is refused (logged, false).
    bool AddBlendShapeFrame(std::string_view shapeName, float frameWeight, std::span<const Vector3> deltaVertices,
                            std::span<const Vector3> deltaNormals = {}, std::span<const Vector3> deltaTangents = {});
    void ClearBlendShapes();

    const Bounds& GetBounds() const { return _bounds; }
    void SetBounds(const Bounds& bounds);

    // Bounds of the positions (zero bounds at the origin for a mesh without any).
    void RecalculateBounds();
    // Area-weighted normals of the triangles and quads, shared by vertices that share
    // an index. Front faces wind clockwise seen from the front (left-handed space).
    // A vertex that no face with area touches gets a zero normal.
    void RecalculateNormals();
    // Like RecalculateNormals, but vertices at the same position whose normals
    // differ by less than `angleDegrees` also share their normal (smooth across the
    // seams of split vertices, keep hard edges sharper than the angle).
    void RecalculateNormalsSmoothed(float angleDegrees);
    // Tangents from texture channel 0 and the normals. False (nothing changed) when
    // either is missing for some vertex.
    bool RecalculateTangents();

    // Drops every channel, index, bind pose and blend shape and leaves one empty
    // submesh, as a new mesh has; the name, the index format and the dynamic mark stay.
    void Clear();

    // A hint that the mesh changes often (digging): the renderer streams it.
    void MarkDynamic() { _dynamic = true; }
    bool IsDynamic() const { return _dynamic; }

    std::uint64_t Version() const { return _version; }

private:
    void changed() { ++_version; }
    bool checkUVChannel(int channel) const;
    std::uint32_t largestIndex() const;

    std::string _name;
    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<Vector4> _tangents;
    std::vector<Color> _colors;
    std::vector<BoneWeight> _boneWeights;
    std::array<std::vector<Vector4>, UVChannelCount> _uvs;
    std::array<int, UVChannelCount> _uvDimensions{2, 2, 2, 2};
    std::vector<SubMesh> _subMeshes{SubMesh{}};
    IndexFormat _indexFormat = IndexFormat::UInt16;
    std::vector<Matrix4> _bindPoses;
    std::vector<BlendShape> _blendShapes;
    Bounds _bounds;
    bool _dynamic = false;
    std::uint64_t _version = 1;
    detail::NormalsReuseSlot _normalsReuse;
};

}  // namespace platform
