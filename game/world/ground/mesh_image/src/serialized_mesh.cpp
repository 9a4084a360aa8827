#include "game/ground/serialized_mesh.h"

#include "game/ground/mesh_binary_serializer.h"
#include "platform/runtime/log.h"

namespace Ostrivale::Game {

void SerializedMesh::SetData(std::vector<std::uint8_t> image) {
    m_Data = std::move(image);
    _liveMesh.reset();
}

void SerializedMesh::SetMesh(std::shared_ptr<platform::Mesh> mesh) {
    m_Data = mesh ? MeshBinarySerializer::Serialize(*mesh) : std::vector<std::uint8_t>{};
    _liveMesh = mesh;
}

std::shared_ptr<platform::Mesh> SerializedMesh::GetMesh() const {
    if (auto live = _liveMesh.lock()) return live;
    if (m_Data.empty()) return nullptr;
    MeshRead read = MeshBinarySerializer::Deserialize(m_Data);
    // Bytes that are not a mesh image at all are passed over quietly, as the saved
    // format has always done; a damaged image is worth a line in the log.
    if (read.result.status == MeshReadStatus::Malformed) {
        platform::Log::Error("ERROR#sm1unreadable; a saved ground mesh could not be read back: {}", read.result.error);
    }
    if (!read.result.Ok()) return nullptr;
    _liveMesh = read.mesh;
    return read.mesh;
}

}  // namespace Ostrivale::Game
