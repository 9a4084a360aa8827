/*
 * Stores the mesh's vertex streams, submesh index lists and blend shapes, replacing a whole array
 * per call. Mutators end in changed(), except the assignments, which set the version themselves,
 * and refused calls, which log and leave the mesh as it was. Indices and blend shape frames are
 * checked against the current vertex count, so positions have to be set first. Setters that
 * replace normals or faces also drop the state RecalculateNormals keeps between runs.
 */
#include "platform/mesh/mesh.h"

#include "platform/runtime/log.h"

#include <algorithm>
#include <limits>

namespace platform {

namespace {

constexpr std::uint32_t largest16BitIndex = std::numeric_limits<std::uint16_t>::max();

// The source must not view the target's own storage, which vector::assign does not allow.
template <typename T>
void assign(std::vector<T>& target, std::span<const T> source) {
    target.assign(source.begin(), source.end());
}

// Returns 0 for an empty list as well as for a list of zeros, so a caller that cares has to test
// for emptiness itself.
std::uint32_t largestIndexOf(std::span<const std::uint32_t> indices) {
    std::uint32_t largest = 0;
    for (std::uint32_t i : indices) largest = std::max(largest, i);
    return largest;
}

}  // namespace

Mesh& Mesh::operator=(const Mesh& other) {
    if (this == &other) return *this;
    const std::uint64_t version = std::max(_version, other._version) + 1;
    // The copy is finished before this mesh is touched, so a failed allocation leaves it
    // unchanged.
    Mesh copy(other);
    *this = std::move(copy);
    // The move assignment above set a version based on the temporary's; this one depends on the
    // two real meshes alone.
    _version = version;
    return *this;
}

Mesh& Mesh::operator=(Mesh&& other) noexcept {
    if (this == &other) return *this;
    // One past both versions, so a reader that remembered either mesh's version sees a change: 7
    // and 3 give 8.
    const std::uint64_t version = std::max(_version, other._version) + 1;
    _name = std::move(other._name);
    _vertices = std::move(other._vertices);
    _normals = std::move(other._normals);
    _tangents = std::move(other._tangents);
    _colors = std::move(other._colors);
    _boneWeights = std::move(other._boneWeights);
    _uvs = std::move(other._uvs);
    _uvDimensions = other._uvDimensions;
    _subMeshes = std::move(other._subMeshes);
    _indexFormat = other._indexFormat;
    _bindPoses = std::move(other._bindPoses);
    _blendShapes = std::move(other._blendShapes);
    _bounds = other._bounds;
    _dynamic = other._dynamic;
    // The kept state still carries a version from the other mesh, which differs from the new one,
    // so the next RecalculateBounds scans the positions again.
    _normalsReuse = std::move(other._normalsReuse);
    _version = version;
    return *this;
}

void Mesh::SetName(std::string name) {
    _name = std::move(name);
    changed();
}

// The kept normals state stays, because RecalculateNormals compares old and new positions itself
// to find the moved ones. Stored indices and blend shape frames are not rechecked or resized here.
void Mesh::SetVertices(std::span<const Vector3> vertices) {
    assign(_vertices, vertices);
    changed();
}

void Mesh::SetVertices(std::vector<Vector3>&& vertices) {
    _vertices = std::move(vertices);
    changed();
}

void Mesh::SetNormals(std::span<const Vector3> normals) {
    assign(_normals, normals);
    // A partial recalculation rewrites normals only around moved positions and would leave the
    // caller's values everywhere else, so the next run must be a full one.
    _normalsReuse.Drop();
    changed();
}

void Mesh::SetNormals(std::vector<Vector3>&& normals) {
    _normals = std::move(normals);
    _normalsReuse.Drop();
    changed();
}

void Mesh::SetTangents(std::span<const Vector4> tangents) {
    assign(_tangents, tangents);
    changed();
}

void Mesh::SetColors(std::span<const Color> colors) {
    assign(_colors, colors);
    changed();
}

std::vector<Color32> Mesh::Colors32() const {
    std::vector<Color32> result;
    result.reserve(_colors.size());
    for (const Color& c : _colors) result.push_back(ToColor32(c));
    return result;
}

void Mesh::SetColors32(std::span<const Color32> colors) {
    _colors.clear();
    _colors.reserve(colors.size());
    for (const Color32& c : colors) _colors.push_back(ToColor(c));
    changed();
}

void Mesh::SetBoneWeights(std::span<const BoneWeight> weights) {
    assign(_boneWeights, weights);
    changed();
}

// Gate for every texture coordinate accessor here; on false the setters return without changes and
// the getters fall back to an empty array or 0.
bool Mesh::checkUVChannel(int channel) const {
    if (channel >= 0 && channel < UVChannelCount) return true;
    Log::Error("ERROR#mesh1uv; Mesh '{}': there is no texture coordinate channel {}", _name, channel);
    return false;
}

const std::vector<Vector4>& Mesh::UVs(int channel) const {
    // The function returns a reference, so the empty result needs storage that outlives the call.
    static const std::vector<Vector4> none;
    return checkUVChannel(channel) ? _uvs[static_cast<std::size_t>(channel)] : none;
}

int Mesh::UVDimension(int channel) const {
    return checkUVChannel(channel) ? _uvDimensions[static_cast<std::size_t>(channel)] : 0;
}

void Mesh::SetUVs(int channel, std::span<const Vector2> uvs) {
    if (!checkUVChannel(channel)) return;
    auto& target = _uvs[static_cast<std::size_t>(channel)];
    target.clear();
    target.reserve(uvs.size());
    // Channels are stored as Vector4 whatever the input: (0.25, 0.5) becomes (0.25, 0.5, 0, 0),
    // and the dimension 2 records how many components were given.
    for (const Vector2& uv : uvs) target.emplace_back(uv, 0.0f, 0.0f);
    _uvDimensions[static_cast<std::size_t>(channel)] = 2;
    changed();
}

void Mesh::SetUVs(int channel, std::span<const Vector3> uvs) {
    if (!checkUVChannel(channel)) return;
    auto& target = _uvs[static_cast<std::size_t>(channel)];
    target.clear();
    target.reserve(uvs.size());
    for (const Vector3& uv : uvs) target.emplace_back(uv, 0.0f);
    _uvDimensions[static_cast<std::size_t>(channel)] = 3;
    changed();
}

void Mesh::SetUVs(int channel, std::span<const Vector4> uvs, int dimension) {
    if (!checkUVChannel(channel)) return;
    assign(_uvs[static_cast<std::size_t>(channel)], uvs);
    // Only the recorded dimension is clamped, so 1 becomes 2 and 7 becomes 4; the four components
    // are stored as passed.
    _uvDimensions[static_cast<std::size_t>(channel)] = std::clamp(dimension, 2, 4);
    changed();
}

// Growing appends default submeshes and shrinking discards the last ones with their indices; a
// negative count acts as 0. Going from 3 to 1 keeps submesh 0.
void Mesh::SetSubMeshCount(int count) {
    _subMeshes.resize(static_cast<std::size_t>(std::max(count, 0)));
    _normalsReuse.Drop();
    changed();
}

bool Mesh::SetIndices(std::span<const std::uint32_t> indices, MeshTopology topology, int subMesh,
                      bool calculateBounds) {
    if (subMesh < 0 || subMesh >= SubMeshCount()) {
        Log::Error("ERROR#mesh2submesh; Mesh '{}': submesh {} does not exist (the mesh has {})", _name, subMesh, SubMeshCount());
        return false;
    }
    const std::uint32_t largest = largestIndexOf(indices);
    // An empty list reports 0 as its largest index, which would be refused on a mesh without
    // vertices, hence the first test. With 4 vertices, index 3 passes and 4 fails.
    if (!indices.empty() && largest >= _vertices.size()) {
        Log::Error("ERROR#mesh3index; Mesh '{}': index {} is out of range for {} vertices", _name, largest, _vertices.size());
        return false;
    }
    // 65535 still fits; 65536 is the first index refused.
    if (_indexFormat == IndexFormat::UInt16 && largest > largest16BitIndex) {
        Log::Error("ERROR#mesh4format; Mesh '{}': index {} needs the 32-bit index format", _name, largest);
        return false;
    }
    SubMesh& target = _subMeshes[static_cast<std::size_t>(subMesh)];
    target.topology = topology;
    target.indices.assign(indices.begin(), indices.end());
    // The kept state holds a face list built from the old indices.
    _normalsReuse.Drop();
    // The bounds cover every vertex of the mesh, not just those this submesh uses.
    if (calculateBounds) RecalculateBounds();
    changed();
    return true;
}

std::uint32_t Mesh::largestIndex() const {
    std::uint32_t largest = 0;
    for (const SubMesh& s : _subMeshes) largest = std::max(largest, largestIndexOf(s.indices));
    return largest;
}

// Only narrowing can fail. Indices are held as 32-bit values in either format, so the format acts
// as a limit on them and nothing is converted.
bool Mesh::SetIndexFormat(IndexFormat format) {
    if (format == IndexFormat::UInt16 && largestIndex() > largest16BitIndex) {
        Log::Error("ERROR#mesh5format; Mesh '{}': an index needs 32 bits, the format stays 32-bit", _name);
        return false;
    }
    _indexFormat = format;
    changed();
    return true;
}

void Mesh::SetBindPoses(std::span<const Matrix4> bindPoses) {
    assign(_bindPoses, bindPoses);
    changed();
}

// Appends a frame to the named shape, creating the shape on first use. Frames stay in call order
// and are not sorted by weight.
bool Mesh::AddBlendShapeFrame(std::string_view shapeName, float frameWeight, std::span<const Vector3> deltaVertices,
                              std::span<const Vector3> deltaNormals, std::span<const Vector3> deltaTangents) {
    const std::size_t count = _vertices.size();
    const auto fits = [count](std::span<const Vector3> deltas, bool mayBeEmpty) {
        return deltas.size() == count || (mayBeEmpty && deltas.empty());
    };
    if (!fits(deltaVertices, false) || !fits(deltaNormals, true) || !fits(deltaTangents, true)) {
        Log::Error("ERROR#mesh6blend; Mesh '{}': blend shape '{}' frame needs {} deltas per array", _name, shapeName, count);
        return false;
    }
    auto shape = std::find_if(_blendShapes.begin(), _blendShapes.end(),
                              [&](const BlendShape& s) { return s.name == shapeName; });
    if (shape == _blendShapes.end()) {
        _blendShapes.push_back(BlendShape{std::string(shapeName), {}});
        // push_back may have moved the array, so the iterator is taken afresh.
        shape = std::prev(_blendShapes.end());
    }
    // Omitted normal or tangent deltas become zeros, so the three arrays of a stored frame have
    // equal length.
    const auto orZeros = [count](std::span<const Vector3> deltas) {
        return deltas.empty() ? std::vector<Vector3>(count, Vector3{0.0f})
                              : std::vector<Vector3>(deltas.begin(), deltas.end());
    };
    shape->frames.push_back(BlendShapeFrame{frameWeight, std::vector<Vector3>(deltaVertices.begin(), deltaVertices.end()),
                                            orZeros(deltaNormals), orZeros(deltaTangents)});
    changed();
    return true;
}

void Mesh::ClearBlendShapes() {
    _blendShapes.clear();
    changed();
}

void Mesh::SetBounds(const Bounds& bounds) {
    _bounds = bounds;
    changed();
}

// Keeps the name, the index format and the dynamic flag.
void Mesh::Clear() {
    _vertices.clear();
    _normals.clear();
    _tangents.clear();
    _colors.clear();
    _boneWeights.clear();
    for (auto& channel : _uvs) channel.clear();
    _uvDimensions = {2, 2, 2, 2};
    // One empty submesh remains, so SetIndices on submesh 0 works without calling SetSubMeshCount
    // first.
    _subMeshes.assign(1, SubMesh{});
    _bindPoses.clear();
    _blendShapes.clear();
    _bounds = Bounds{};
    _normalsReuse.Drop();
    changed();
}

}  // namespace platform
