// Reading the saved mesh image. The image comes from the save file, so it may be
// cut short or damaged in any way: each count is checked against the bytes left
// before anything is allocated, and the first fault ends the read with a message.
#include "byte_reader.h"
#include "game/ground/mesh_binary_serializer.h"
#include "mesh_image_layout.h"

#include <fmt/format.h>

#include <string_view>

namespace Ostrivale::Game {

namespace {

using platform::Mesh;
using platform::Vector3;
using platform::Vector4;

// Far above any real mesh, which has a handful; bounds what a damaged count can
// make us allocate, since empty submeshes have no bytes to check the count against.
constexpr std::int32_t MaxSubmeshCount = 1 << 16;

// Arrays are read element by element only after their whole size was checked
// against the bytes left, so those element reads cannot fail.
class MeshImageReader {
public:
    // One reader serves one image: the read position, the next submesh slot and the error text
    // carry over between the methods, so a second Read would go on where the first one stopped.
    explicit MeshImageReader(std::span<const std::uint8_t> image) : _in(image) {}

    // Fills `mesh` (fresh, apart from its name, format and dynamic mark) from the image.
    MeshReadResult Read(Mesh& mesh) {
        std::uint32_t magic = 0;
        // Fewer than four bytes, even none at all, counts as malformed and not as a foreign file,
        // because the magic could not be compared.
        if (!_in.U32(magic)) {
            endOfData("magic");
            return malformed();
        }
        if (magic != MeshImageMagic) return {MeshReadStatus::NotAMeshImage, {}};
        // The header has to come first: the per-vertex chunks store no count of their own and take
        // their size from the header's vertex count.
        if (!readHeader(mesh) || !readChunks(mesh)) return malformed();
        mesh.RecalculateBounds();  // bounds are not saved
        return {};
    }

private:
    MeshReadResult malformed() { return {MeshReadStatus::Malformed, std::move(_error)}; }
    bool fail(std::string_view what) {
        // A number that does not fit leaves the offset at its start, while a number that was read
        // and then rejected leaves it just past. A negative vertex count in bytes 4 to 7 is
        // therefore reported at byte 8.
        _error = fmt::format("saved mesh image: {} at byte {}", what, _in.Offset());
        return false;
    }
    bool endOfData(std::string_view what) { return fail(fmt::format("end of data in {}", what)); }

    // Rejecting negative counts here is what makes the later casts to size_t valid; -1 would
    // otherwise turn into a huge number.
    bool readCount(std::int32_t& count, std::string_view what) {
        if (!_in.I32(count)) return endOfData(what);
        if (count < 0) return fail(fmt::format("negative {} {}", what, count));
        return true;
    }
    // The array of `count` items of `size` bytes each must fit in what is left.
    bool fits(std::size_t count, std::size_t size, std::string_view what) {
        return _in.Has(count, size) || endOfData(what);
    }

    bool readHeader(Mesh& mesh) {
        std::int32_t subMeshCount = 0;
        if (!readCount(_vc, "vertex count")) return false;
        // Only ever raises the format. A smaller mesh keeps the one it came with, which
        // Deserialize may have copied from the target.
        if (_vc >= detail::VertexCountFor32BitIndices) mesh.SetIndexFormat(platform::IndexFormat::UInt32);
        if (!readCount(subMeshCount, "submesh count")) return false;
        if (subMeshCount > MaxSubmeshCount) return fail(fmt::format("implausible submesh count {}", subMeshCount));
        if (!fits(vertexCount(), detail::Vec3Bytes, "positions")) return false;
        std::vector<Vector3> positions(vertexCount());
        for (Vector3& p : positions) _in.Vec3(p);
        mesh.SetVertices(std::move(positions));
        // Must be set before the chunks are read, since readSubmesh checks its slot against this
        // count.
        mesh.SetSubMeshCount(subMeshCount);
        return true;
    }

    bool readChunks(Mesh& mesh) {
        for (;;) {
            std::uint8_t id = 0;
            // Only an End tag finishes an image, so running out of bytes between two chunks is an
            // error even if each chunk so far was whole.
            if (!_in.U8(id)) return endOfData("chunk id");
            switch (static_cast<MeshChunkId>(id)) {
                // Bytes after the End tag are not looked at.
                case MeshChunkId::End: return true;
                case MeshChunkId::Name: {
                    std::string name;
                    if (!_in.String(name)) return endOfData("name");
                    mesh.SetName(std::move(name));
                    break;
                }
                case MeshChunkId::Normals: {
                    std::vector<Vector3> normals;
                    if (!readVec3s(normals, "normals")) return false;
                    mesh.SetNormals(std::move(normals));
                    break;
                }
                case MeshChunkId::Tangents:
                    if (!readTangents(mesh)) return false;
                    break;
                case MeshChunkId::Colors:
                    if (!readColors(mesh)) return false;
                    break;
                case MeshChunkId::BoneWeights:
                    if (!readBoneWeights(mesh)) return false;
                    break;
                case MeshChunkId::UV0:
                case MeshChunkId::UV1:
                case MeshChunkId::UV2:
                case MeshChunkId::UV3:
                    // The four tags are consecutive, so the difference is the channel: UV0 (6)
                    // gives 0 and UV3 (9) gives 3.
                    if (!readTextureChannel(mesh, id - static_cast<int>(MeshChunkId::UV0))) return false;
                    break;
                case MeshChunkId::Submesh:
                    if (!readSubmesh(mesh)) return false;
                    break;
                case MeshChunkId::Bindposes:
                    if (!readBindPoses(mesh)) return false;
                    break;
                case MeshChunkId::BlendShape:
                    if (!readBlendShape(mesh)) return false;
                    break;
                default:
                    break;  // a tag from a later version: the next byte is the next tag
            }
        }
    }

    std::size_t vertexCount() const { return static_cast<std::size_t>(_vc); }

    // Shared by chunks that hold exactly one vector per vertex. On failure `out` is left untouched
    // and the error is already set.
    bool readVec3s(std::vector<Vector3>& out, std::string_view what) {
        if (!fits(vertexCount(), detail::Vec3Bytes, what)) return false;
        out.resize(vertexCount());
        for (Vector3& v : out) _in.Vec3(v);
        return true;
    }

    bool readTangents(Mesh& mesh) {
        if (!fits(vertexCount(), detail::Vec4Bytes, "tangents")) return false;
        std::vector<Vector4> tangents(vertexCount());
        for (Vector4& t : tangents) _in.Vec4(t);
        mesh.SetTangents(tangents);
        return true;
    }

    bool readColors(Mesh& mesh) {
        if (!fits(vertexCount(), detail::Color32Bytes, "colours")) return false;
        std::vector<platform::Color32> colors(vertexCount());
        for (platform::Color32& c : colors) {
            _in.U8(c.r);
            _in.U8(c.g);
            _in.U8(c.b);
            _in.U8(c.a);
        }
        mesh.SetColors32(colors);
        return true;
    }

    bool readBoneWeights(Mesh& mesh) {
        if (!fits(vertexCount(), detail::BoneWeightBytes, "bone weights")) return false;
        std::vector<platform::BoneWeight> weights(vertexCount());
        for (platform::BoneWeight& w : weights) {
            // The pairs hold pointers, so although each pair is a copy, the reads land in `w`. The
            // image stores bone index and weight alternately, four times per vertex: 32 bytes.
            for (auto [bone, weight] : {std::pair{&w.boneIndex0, &w.weight0}, std::pair{&w.boneIndex1, &w.weight1},
                                        std::pair{&w.boneIndex2, &w.weight2}, std::pair{&w.boneIndex3, &w.weight3}}) {
                _in.I32(*bone);
                _in.F32(*weight);
            }
        }
        mesh.SetBoneWeights(weights);
        return true;
    }

    // A dimension other than 2, 3 or 4 leaves the channel empty and reads no entries.
    bool readTextureChannel(Mesh& mesh, int channel) {
        std::uint8_t dimension = 0;
        if (!_in.U8(dimension)) return endOfData("texture coordinate dimension");
        if (dimension < 2 || dimension > 4) {
            mesh.SetUVs(channel, std::span<const Vector4>{});
            return true;
        }
        // The entry size depends on the dimension just read: 2 needs 8 bytes per vertex, 4 needs
        // 16.
        if (!fits(vertexCount(), std::size_t{4} * dimension, "texture coordinates")) return false;
        // Entries start at zero, so components beyond the stored dimension stay 0.
        std::vector<Vector4> uvs(vertexCount(), Vector4{0.0f});
        for (Vector4& uv : uvs) {
            for (int c = 0; c < dimension; ++c) _in.F32(uv[c]);
        }
        mesh.SetUVs(channel, uvs, dimension);
        return true;
    }

    bool readSubmesh(Mesh& mesh) {
        std::uint8_t topologyCode = 0, indexSize = 0;
        std::int32_t count = 0;
        if (!_in.U8(topologyCode)) return endOfData("submesh topology");
        const auto topology = detail::TopologyFromCode(topologyCode);
        if (!topology) return fail(fmt::format("unknown submesh topology {}", topologyCode));
        if (!readCount(count, "index count")) return false;
        if (!_in.U8(indexSize)) return endOfData("index size");
        // Besides naming the legal widths, this keeps 0 away from the size check below:
        // ByteReader::Has accepts any count of zero-sized items, so a damaged count could reach
        // the allocation.
        if (indexSize != 1 && indexSize != 2 && indexSize != 4) {
            return fail(fmt::format("index size {} is not 1, 2 or 4", indexSize));
        }
        // The image holds no slot number; lists fill the slots in the order they appear. With two
        // submeshes declared, a third list fails here. Fewer lists than submeshes is accepted.
        if (_slot >= mesh.SubMeshCount()) {
            return fail(fmt::format("more index lists than the {} submeshes", mesh.SubMeshCount()));
        }
        const auto n = static_cast<std::size_t>(count);
        if (!fits(n, indexSize, "indices")) return false;
        std::vector<std::uint32_t> indices(n);
        for (std::uint32_t& index : indices) {
            if (indexSize == 1) {
                std::uint8_t v = 0;
                _in.U8(v);
                index = v;
            } else if (indexSize == 2) {
                std::uint16_t v = 0;
                _in.U16(v);
                index = v;
            } else {
                _in.U32(index);
            }
            // Keeps every index inside the vertex arrays: with 100 vertices, 99 passes and 100
            // fails.
            if (index >= vertexCount()) return fail(fmt::format("index {} is not below the {} vertices", index, _vc));
        }
        // Bounds are skipped here because Read computes them once after the last chunk.
        mesh.SetIndices(indices, *topology, _slot, /*calculateBounds=*/false);
        ++_slot;
        return true;
    }

    bool readBindPoses(Mesh& mesh) {
        std::int32_t count = 0;
        if (!readCount(count, "bind pose count")) return false;
        // Unlike the per-vertex chunks, this one carries its own count, which is not compared with
        // the bone indices.
        if (!fits(static_cast<std::size_t>(count), detail::MatrixBytes, "bind poses")) return false;
        std::vector<platform::Matrix4> poses(static_cast<std::size_t>(count));
        for (platform::Matrix4& m : poses) {
            for (int row = 0; row < 4; ++row) {
                // The image stores the 16 floats row by row, while the matrix is indexed column
                // first. Swapping the two subscripts would transpose every pose.
                for (int column = 0; column < 4; ++column) _in.F32(m[column][row]);
            }
        }
        mesh.SetBindPoses(poses);
        return true;
    }

    bool readBlendShape(Mesh& mesh) {
        std::string name;
        std::int32_t frameCount = 0;
        if (!_in.String(name)) return endOfData("blend shape name");
        if (!readCount(frameCount, "blend shape frame count")) return false;
        // A frame is one weight followed by three vectors per vertex, so 100 vertices take 4 + 100
        // * 36 = 3604 bytes. The weight keeps the size above zero even without vertices, so the
        // frame count is still limited by the bytes left.
        const std::size_t frameBytes = sizeof(float) + vertexCount() * detail::BlendDeltaBytes;
        if (!fits(static_cast<std::size_t>(frameCount), frameBytes, "blend shape frames")) return false;
        // A shape without frames is consumed but adds nothing to the mesh; the next chunk follows
        // directly.
        if (frameCount == 0) return true;
        // The same three buffers serve all frames, since each frame overwrites every entry.
        std::vector<Vector3> positions(vertexCount()), normals(vertexCount()), tangents(vertexCount());
        for (std::int32_t f = 0; f < frameCount; ++f) {
            float weight = 0.0f;
            _in.F32(weight);
            for (std::size_t i = 0; i < vertexCount(); ++i) {
                _in.Vec3(positions[i]);
                _in.Vec3(normals[i]);
                _in.Vec3(tangents[i]);
            }
            mesh.AddBlendShapeFrame(name, weight, positions, normals, tangents);
        }
        return true;
    }

    detail::ByteReader _in;
    // Set once by readHeader and never negative after it succeeds; it sizes the per-vertex arrays
    // and limits the indices.
    std::int32_t _vc = 0;
    // Slot the next Submesh chunk fills; it moves on only after a list was read completely.
    int _slot = 0;
    std::string _error;
};

}  // namespace

MeshReadResult MeshBinarySerializer::Deserialize(std::span<const std::uint8_t> image, Mesh& target) {
    // Read into a mesh of its own, so that a damaged image cannot leave the target
    // half overwritten.
    Mesh fresh;
    // Carried over because the whole target is replaced on success: an image without a Name chunk
    // keeps the old name, and the index format and dynamic mark survive too.
    fresh.SetName(target.Name());
    fresh.SetIndexFormat(target.GetIndexFormat());
    if (target.IsDynamic()) fresh.MarkDynamic();
    MeshReadResult result = MeshImageReader(image).Read(fresh);
    if (result.Ok()) target = std::move(fresh);
    return result;
}

MeshRead MeshBinarySerializer::Deserialize(std::span<const std::uint8_t> image) {
    auto mesh = std::make_shared<Mesh>();
    MeshReadResult result = MeshImageReader(image).Read(*mesh);
    // Drops the partly filled mesh, so the caller gets either a complete mesh or null together
    // with the reason.
    if (!result.Ok()) mesh.reset();
    return {std::move(mesh), std::move(result)};
}

}  // namespace Ostrivale::Game
