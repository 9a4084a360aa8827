#pragma once
// The saved record of one ground cell's mesh: the mesh's byte image (its only saved
// member) and the live mesh the image came from or was read into, kept as a cache.
//
// The cache does not keep the mesh alive: once every user of the live mesh has let
// go of it, the next GetMesh reads the image again.
#include "platform/mesh/mesh.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Ostrivale::Game {

class SerializedMesh {
public:
    SerializedMesh() = default;
    explicit SerializedMesh(std::vector<std::uint8_t> image) : m_Data(std::move(image)) {}

    // The saved image; empty when there is none.
    const std::vector<std::uint8_t>& Data() const { return m_Data; }
    // Takes a loaded image; a live mesh from before no longer stands for it.
    void SetData(std::vector<std::uint8_t> image);

    // Keeps the mesh as the live mesh and writes its image at once (no image for no
    // mesh). Later changes to the mesh reach the image only with the next SetMesh.
    void SetMesh(std::shared_ptr<platform::Mesh> mesh);
    // The live mesh; without one, a new mesh read from the image, which then becomes
    // the live mesh. Null when there is neither, or when the image cannot be read
    // (logged when it is damaged; bytes without the image's magic are no image).
    std::shared_ptr<platform::Mesh> GetMesh() const;

private:
    std::vector<std::uint8_t> m_Data;
    mutable std::weak_ptr<platform::Mesh> _liveMesh;
};

}  // namespace Ostrivale::Game
