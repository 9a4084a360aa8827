// Writing the saved mesh image.
#include "byte_writer.h"
#include "game/ground/mesh_binary_serializer.h"
#include "mesh_image_layout.h"

#include <algorithm>

namespace Ostrivale::Game {

namespace {

using platform::Mesh;
using platform::Vector3;
using platform::Vector4;

// The id goes out alone, with no byte length after it. Per-vertex parts take their extent from the
// vertex count in the header; submeshes, bind poses and blend shapes write counts of their own.
void chunk(detail::ByteWriter& out, MeshChunkId id) { out.U8(static_cast<std::uint8_t>(id)); }

// 2 unless some entry has a non-zero z (3) or w (4, which ends the scan).
int textureDimension(const std::vector<Vector4>& uvs) {
    int dimension = 2;
    for (const Vector4& uv : uvs) {
        if (uv.w != 0.0f) return 4;
        // No early return here, because a later entry may still have a w: a first entry with z = 1
        // and a second with w = 1 give 4, not 3.
        if (uv.z != 0.0f) dimension = 3;
    }
    return dimension;
}

// Both limits are inclusive: 255 fits one byte, 256 takes two, 65535 still takes two and 65536
// takes four.
int indexBytes(std::uint32_t largest) {
    if (largest <= 0xFF) return 1;
    if (largest <= 0xFFFF) return 2;
    return 4;
}

void writeTextureChannels(detail::ByteWriter& out, const Mesh& mesh, std::size_t vc) {
    for (int channel = 0; channel < Mesh::UVChannelCount; ++channel) {
        const auto& uvs = mesh.UVs(channel);
        // A channel whose length differs from the vertex count is left out whole, since the image
        // stores no count for it.
        if (uvs.size() != vc) continue;
        const int dimension = textureDimension(uvs);
        // The id is computed, so the UV codes in MeshChunkId must run consecutively from UV0:
        // channel 2 is written as UV0 + 2.
        out.U8(static_cast<std::uint8_t>(static_cast<int>(MeshChunkId::UV0) + channel));
        out.U8(static_cast<std::uint8_t>(dimension));
        for (const Vector4& uv : uvs) {
            for (int c = 0; c < dimension; ++c) out.F32(uv[c]);
        }
    }
}

void writeSubmeshes(detail::ByteWriter& out, const Mesh& mesh) {
    for (const platform::SubMesh& subMesh : mesh.SubMeshes()) {
        // Besides saving bytes, this guards the next line: max_element on an empty range returns
        // its end, which must not be dereferenced.
        if (subMesh.indices.empty()) continue;
        const std::uint32_t largest = *std::max_element(subMesh.indices.begin(), subMesh.indices.end());
        // One width serves the whole submesh, set by its largest index: indices 0, 7 and 300 take
        // two bytes each, six in all. The width is written ahead of the indices because it varies
        // between submeshes.
        const int size = indexBytes(largest);
        chunk(out, MeshChunkId::Submesh);
        out.U8(static_cast<std::uint8_t>(subMesh.topology));
        out.I32(static_cast<std::int32_t>(subMesh.indices.size()));
        out.U8(static_cast<std::uint8_t>(size));
        for (std::uint32_t index : subMesh.indices) {
            if (size == 1) out.U8(static_cast<std::uint8_t>(index));
            else if (size == 2) out.U16(static_cast<std::uint16_t>(index));
            else out.I32(static_cast<std::int32_t>(index));
        }
    }
}

void writeBindPoses(detail::ByteWriter& out, const Mesh& mesh) {
    if (mesh.BindPoses().empty()) return;
    chunk(out, MeshChunkId::Bindposes);
    out.I32(static_cast<std::int32_t>(mesh.BindPoses().size()));
    for (const platform::Matrix4& m : mesh.BindPoses()) {
        // Row by row; the matrix type stores columns, m[column][row].
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 4; ++column) out.F32(m[column][row]);
        }
    }
}

// Frames always carry one delta triple per vertex of the image; a frame left with
// fewer deltas (its mesh's positions were cut later) is padded with zeros.
void writeBlendShapes(detail::ByteWriter& out, const Mesh& mesh, std::size_t vc) {
    // Reads past the end of a delta list yield zero, so a missing or short list still fills its
    // place in the frame.
    const auto at = [](const std::vector<Vector3>& deltas, std::size_t i) {
        return i < deltas.size() ? deltas[i] : Vector3{0.0f};
    };
    for (const platform::BlendShape& shape : mesh.BlendShapes()) {
        chunk(out, MeshChunkId::BlendShape);
        out.String(shape.name);
        out.I32(static_cast<std::int32_t>(shape.frames.size()));
        for (const platform::BlendShapeFrame& frame : shape.frames) {
            out.F32(frame.weight);
            // The loop runs to the image's vertex count, not the list's length, so surplus deltas
            // are dropped. With 4 vertices a frame is its 4-byte weight plus 4 * 36 bytes of
            // deltas, 148 in all.
            for (std::size_t i = 0; i < vc; ++i) {
                out.Vec3(at(frame.deltaVertices, i));
                out.Vec3(at(frame.deltaNormals, i));
                out.Vec3(at(frame.deltaTangents, i));
            }
        }
    }
}

}  // namespace

// Writes a fixed header (magic, vertex count, submesh count), the positions, then the optional
// parts behind their ids, and last the End id. SerializedMesh::SetMesh keeps the result as its
// saved data.
std::vector<std::uint8_t> MeshBinarySerializer::Serialize(const Mesh& mesh) {
    const std::size_t vc = mesh.Vertices().size();
    detail::ByteWriter out;
    // Positions, normals, one texture channel and the indices of a typical ground cell.
    out.Reserve(64 + vc * (2 * detail::Vec3Bytes + 9) + 2 * 3 * vc);

    out.U32(MeshImageMagic);
    out.I32(static_cast<std::int32_t>(vc));
    out.I32(mesh.SubMeshCount());
    for (const Vector3& v : mesh.Vertices()) out.Vec3(v);

    if (!mesh.Name().empty()) {
        chunk(out, MeshChunkId::Name);
        out.String(mesh.Name());
    }
    // Normals of any other length are skipped without an error. With zero vertices an empty list
    // matches, so the id is written with nothing after it; the per-vertex parts below behave
    // alike.
    if (mesh.Normals().size() == vc) {
        chunk(out, MeshChunkId::Normals);
        for (const Vector3& n : mesh.Normals()) out.Vec3(n);
    }
    if (mesh.Tangents().size() == vc) {
        chunk(out, MeshChunkId::Tangents);
        for (const Vector4& t : mesh.Tangents()) out.Vec4(t);
    }
    if (mesh.Colors().size() == vc) {
        chunk(out, MeshChunkId::Colors);
        for (const platform::Color32& c : mesh.Colors32()) {
            out.U8(c.r);
            out.U8(c.g);
            out.U8(c.b);
            out.U8(c.a);
        }
    }
    if (mesh.BoneWeights().size() == vc) {
        chunk(out, MeshChunkId::BoneWeights);
        // Bone and weight alternate, four pairs to a vertex, which gives the 32 bytes of
        // BoneWeightBytes.
        for (const platform::BoneWeight& w : mesh.BoneWeights()) {
            out.I32(w.boneIndex0);
            out.F32(w.weight0);
            out.I32(w.boneIndex1);
            out.F32(w.weight1);
            out.I32(w.boneIndex2);
            out.F32(w.weight2);
            out.I32(w.boneIndex3);
            out.F32(w.weight3);
        }
    }
    writeTextureChannels(out, mesh, vc);
    writeSubmeshes(out, mesh);
    writeBindPoses(out, mesh);
    writeBlendShapes(out, mesh, vc);
    chunk(out, MeshChunkId::End);
    return out.Take();
}

}  // namespace Ostrivale::Game
