#pragma once
// The dug ground: one saved mesh image per ground cell.
#include "game/progress/int_cell.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Ostrivale::Game::StorageData {

// The saved image of one ground cell's mesh as digging left it. Building a mesh from
// the image and back is the mesh serialiser's job; the record only keeps the bytes.
class SerializedMesh {
public:
    SerializedMesh() = default;
    explicit SerializedMesh(std::vector<uint8_t> image) : m_Data(std::move(image)) {}

    const std::vector<uint8_t>& Data() const { return m_Data; }
    void SetData(std::vector<uint8_t> image) { m_Data = std::move(image); }

private:
    friend struct SavedLayout;

    std::vector<uint8_t> m_Data;
};

class GroundMeshStoredData {
public:
    // True when every given cell has a stored mesh, also for no cells.
    bool AreAllPositionsStored(const std::vector<IntCell>& positions) const;
    // The cell's saved mesh, or null when it has none.
    const SerializedMesh* GetMesh(IntCell pos) const { return _dicPosToGroundMesh.TryGet(pos); }
    // Stores (or replaces) the cell's mesh image.
    void StorageMesh(IntCell pos, std::vector<uint8_t> meshImage);

    // Not saved. Set when this run built cells afresh where meshes were saved: the next
    // save replaces those meshes, so the saver keeps a copy of the save file first.
    void MarkSavedMeshesReplaced() { _savedMeshesReplaced = true; }
    bool SavedMeshesReplaced() const { return _savedMeshesReplaced; }
    void ClearSavedMeshesReplaced() { _savedMeshesReplaced = false; }

private:
    friend struct SavedLayout;

    CellDictionary<SerializedMesh> _dicPosToGroundMesh;
    bool _savedMeshesReplaced = false;
};

}  // namespace Ostrivale::Game::StorageData
