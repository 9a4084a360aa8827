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
    if (!read.result.Ok()) {
        platform::Log::Error("A saved ground mesh could not be read back: {}",
                             read.result.status == MeshReadStatus::NotAMeshImage ? "not a mesh image"
                                                                                 : read.result.error);
        return nullptr;
    }
    _liveMesh = read.mesh;
    return read.mesh;
}

}  // namespace Ostrivale::Game
