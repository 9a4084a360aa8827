#pragma once
// Builds the current island's diggable ground, one cell per ground mark, and is the
// ground's switchboard on the scene bus: digs, material requests, storing the dug meshes.
//
// Bindings: SignalBus (scene), IslandSettingsCollection, Ground::Factory,
// StorageData::IslandProgress, platform::Engine.
#include "game/ground/ground.h"
#include "game/island/island_data.h"
#include "game/signals/scene_signals.h"
#include "game/world/cell.h"
#include "platform/runtime/threads.h"
#include "platform/signals/signal_bus.h"

#include <future>
#include <map>
#include <memory>
#include <vector>

namespace Ostrivale::Game {

class GroundManager final : public ICellContainer {
public:
    // `islandData`: the marks of the island in `islandProgress`, read once for the scene.
    GroundManager(platform::SignalBus& signalBus, const IslandSettingsCollection& islandSettingsCollection,
                  const IslandData& islandData, Ground::Factory& factory, StorageData::IslandProgress& islandProgress,
                  platform::Engine& engine, platform::WorkerPool& workers);

    std::vector<ICell*> GetCells() const override;
    const std::vector<platform::Weak<Ground>>& Grounds() const { return _grounds; }

private:
    // The saved meshes that decode, each with its collision tree (built on a worker); a cell
    // without one is built from its template.
    struct SavedMesh {
        SavedMesh(std::shared_ptr<platform::Mesh> decoded, std::future<platform::MeshCollider::Prebuilt> building)
            : mesh(std::move(decoded)), tree(std::move(building)) {}
        SavedMesh(SavedMesh&&) = default;
        SavedMesh& operator=(SavedMesh&&) = delete;
        // A worker reads the mesh until its tree is built: a tree never taken is waited for.
        ~SavedMesh() {
            if (tree.valid()) tree.wait();
        }

        std::shared_ptr<platform::Mesh> mesh;                  // handed to the last cell made from it
        std::future<platform::MeshCollider::Prebuilt> tree;   // taken by the first cell made from the mesh
        int uses = 0;                                          // marks at its position not yet made
    };
    using SavedMeshes = std::map<std::pair<int, int>, SavedMesh>;

    void createGrounds(const IslandSettingsCollection& islandSettingsCollection, const IslandData& data);
    // The saved meshes of the marks, decoded: all of them (less any damaged one), or none
    // when some position has no saved mesh and the island is built afresh. Marks the
    // stored data when saved meshes are set aside.
    SavedMeshes decodeSavedMeshes(const std::vector<platform::Vector2Int>& positions);
    void onTryDigging(const Signals::SignalTryDigging& signal);
    void onRequestToSetGroundMaterial(const Signals::SignalRequestToSetGroundMaterial& signal);
    void storageGroundMeshData();

    std::vector<platform::Weak<Ground>> _grounds;
    Ground::Factory& _factory;
    platform::Transform& _groundCont;
    StorageData::IslandProgress& _islandProgress;
    platform::SignalBus& _signalBus;
    platform::WorkerPool& _workers;
    platform::Connections _connections;
};

}  // namespace Ostrivale::Game
