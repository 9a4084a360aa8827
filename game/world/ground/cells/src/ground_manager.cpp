#include "game/ground/ground_manager.h"

#include "game/ground/ground_deformable2.h"
#include "game/ground/mesh_binary_serializer.h"
#include "game/island/island_data.h"
#include "game/island/island_settings.h"
#include "game/progress/island_progress.h"
#include "game/signals/project_signals.h"
#include "platform/runtime/engine.h"
#include "wexmoorly/utils/scene_container_manager.h"

#include <algorithm>
#include <future>
#include <span>
#include <unordered_map>

namespace Ostrivale::Game {
namespace {

using platform::Vector2Int;

bool indicesInRange(const platform::Mesh& mesh) {
    const auto count = static_cast<uint32_t>(mesh.VertexCount());
    for (const auto& sub : mesh.SubMeshes())
        for (uint32_t i : sub.indices)
            if (i >= count) return false;
    return true;
}

}  // namespace

GroundManager::GroundManager(platform::SignalBus& signalBus, const IslandSettingsCollection& islandSettingsCollection,
                             const IslandData& islandData, Ground::Factory& factory, StorageData::IslandProgress& islandProgress,
                             platform::Engine& engine, platform::WorkerPool& workers)
    : _factory(factory),
      _groundCont(Wexmoorly::Utils::SceneContainerManager::Instance(engine).GetContainer("GroundCont")),
      _islandProgress(islandProgress),
      _signalBus(signalBus),
      _workers(workers) {
    _connections += _signalBus.Subscribe<Signals::SignalTryDigging>([this](const auto& s) { onTryDigging(s); });
    _connections += _signalBus.Subscribe<Signals::SignalRequestToSetGroundMaterial>(
        [this](const auto& s) { onRequestToSetGroundMaterial(s); });
    _connections += _signalBus.Subscribe<SignalNeedToStorageData>([this] { storageGroundMeshData(); });
    createGrounds(islandSettingsCollection, islandData);
}

std::vector<ICell*> GroundManager::GetCells() const {
    std::vector<ICell*> cells;
    cells.reserve(_grounds.size());
    for (const auto& g : _grounds)
        if (Ground* ground = g.Get()) cells.push_back(ground);
    return cells;
}

GroundManager::SavedMeshes GroundManager::decodeSavedMeshes(const std::vector<Vector2Int>& positions) {
    auto& stored = _islandProgress.GroundMeshStoredData();
    SavedMeshes saved;
    size_t present = 0;
    for (const Vector2Int& pos : positions)
        if (const auto* mesh = stored.GetMesh(pos); mesh && !mesh->Data().empty()) ++present;
    if (present == 0) return saved;   // a first visit: nothing was dug yet
    if (present < positions.size()) {
        // The island's cells changed since the save: its digs no longer fit, and the whole
        // ground is new. The saver keeps the old file before the next save replaces them.
        platform::Log::Error("ERROR#gm4k2saved: {} of {} ground cells have a saved mesh; the island's ground is built afresh",
                             present, positions.size());
        stored.MarkSavedMeshesReplaced();
        return saved;
    }
    // Decoding the cells and building their collision trees (the larger part of a start
    // from a save) runs on the workers; what they find is reported here, cell by cell.
    struct CellLoad {
        std::span<const std::uint8_t> bytes;
        MeshRead read;
        const platform::Mesh* mesh = nullptr;   // the decoded mesh, for its tree
        bool usable = false;
        std::promise<void> decoded;
        std::promise<platform::MeshCollider::Prebuilt> tree;
    };
    std::vector<std::shared_ptr<CellLoad>> loads;
    loads.reserve(positions.size());
    for (const Vector2Int& pos : positions) {
        auto load = std::make_shared<CellLoad>();
        load->bytes = stored.GetMesh(pos)->Data();
        loads.push_back(std::move(load));
    }
    // A few runs of neighbouring cells per worker, not one task a cell: every task handed
    // over costs this thread a lock and a wake-up. A run decodes all its cells before it
    // builds their trees, so the cells are ready here as early as they would be one by one.
    const size_t runs = std::min(loads.size(), static_cast<size_t>(_workers.ThreadCount()) * 2);
    for (size_t r = 0; r < runs; ++r) {
        std::vector<std::shared_ptr<CellLoad>> run(loads.begin() + static_cast<std::ptrdiff_t>(r * loads.size() / runs),
                                                   loads.begin() + static_cast<std::ptrdiff_t>((r + 1) * loads.size() / runs));
        _workers.Submit([run = std::move(run)] {
            std::vector<std::weak_ptr<const platform::Mesh>> sources(run.size());   // let the colliders skip their compare
            for (size_t i = 0; i < run.size(); ++i) {
                CellLoad& load = *run[i];
                load.read = MeshBinarySerializer::Deserialize(load.bytes);
                // Held by the main thread alone once decoded, so that its cell takes it without a copy.
                const platform::Mesh* mesh = load.mesh = load.read.mesh.get();
                sources[i] = load.read.mesh;
                load.usable = load.read.result.Ok() && mesh && mesh->VertexCount() > 0 && indicesInRange(*mesh);
                load.decoded.set_value();
            }
            // Past this point each cell's mesh is only read, here and on the main thread, which
            // keeps it until its tree is taken; `mesh` is read before `decoded` hands it over.
            for (size_t i = 0; i < run.size(); ++i) {
                CellLoad& load = *run[i];
                load.tree.set_value(load.usable ? platform::MeshCollider::Prebuild(*load.mesh, std::move(sources[i]))
                                                : platform::MeshCollider::Prebuilt{});
            }
        });
    }
    for (size_t i = 0; i < positions.size(); ++i) {
        const Vector2Int& pos = positions[i];
        CellLoad& load = *loads[i];
        load.decoded.get_future().wait();
        if (!load.usable) {
            // Only this cell is lost; every other one keeps its digs.
            platform::Log::Error("ERROR#gm4k2broken: the saved mesh of cell ({}, {}) cannot be used ({}); the cell is built "
                                 "afresh from its template",
                                 pos.x, pos.y,
                                 load.read.result.Ok() ? "no vertex or an index past the vertices" : load.read.result.error);
            stored.MarkSavedMeshesReplaced();
            continue;
        }
        saved.emplace(std::pair{pos.x, pos.y}, SavedMesh(std::move(load.read.mesh), load.tree.get_future()));
    }
    return saved;
}

void GroundManager::createGrounds(const IslandSettingsCollection& islandSettingsCollection, const IslandData& data) {
    const IslandSettings& settings = islandSettingsCollection.GetIslandSettings(_islandProgress.IslandIndex());

    std::unordered_map<Vector2Int, const ::IslandData::GroundMark*, CellHash> marks;
    std::vector<Vector2Int> positions;
    for (const auto& mark : data.GroundMarks) {
        if (!marks.count(mark.Position)) positions.push_back(mark.Position);
        marks[mark.Position] = &mark;
    }
    // Either every position has a saved mesh and each cell comes back as it was dug (a
    // damaged one alone from its template), or the whole island is built afresh.
    SavedMeshes saved = decodeSavedMeshes(positions);
    for (const auto& mark : data.GroundMarks)
        if (const auto it = saved.find({mark.Position.x, mark.Position.y}); it != saved.end()) ++it->second.uses;
    auto hasGround = [&](Vector2Int cell) { return marks.count(cell) > 0; };

    for (const auto& mark : data.GroundMarks) {
        const TileChoice tile = ChooseTile(mark.Position, hasGround);
        const auto savedMesh = saved.find({mark.Position.x, mark.Position.y});
        const bool fromSave = savedMesh != saved.end();
        Ground* ground = nullptr;
        if (fromSave) {
            // The tree was built from the saved mesh, which this cell's mesh matches bit for bit;
            // a tree is never shared, since a dig refits it in place. Nothing else reads the
            // decoded mesh once its tree is built: the last cell at its position takes it, any
            // earlier one (a position marked twice) a copy.
            SavedMesh& from = savedMesh->second;
            // The tree first: until it is built a worker still reads the decoded mesh.
            platform::MeshCollider::Prebuilt tree = from.tree.valid() ? from.tree.get() : platform::MeshCollider::Prebuilt{};
            std::shared_ptr<platform::Mesh> mesh =
                --from.uses > 0 ? std::make_shared<platform::Mesh>(*from.mesh) : std::move(from.mesh);
            ground = _factory.Create(mark.Level, std::move(mesh), mark.Position, tile.matType, std::move(tree));
        } else {
            ground = _factory.Create(mark.Level, tile.type, mark.Position, tile.matType);
        }
        if (!ground) continue;
        platform::Transform& t = ground->GetTransform();
        ground->Object().SetParent(&_groundCont.Object(), true);
        t.SetPosition(platform::Vector3{static_cast<float>(mark.Position.x), 0.0f, static_cast<float>(mark.Position.y)});
        t.SetLocalRotation(platform::math::FromEuler({0.0f, static_cast<float>(tile.angle - 90), 0.0f}));
        // Saved vertices hold their relief already. The relief samples world positions,
        // so a cell rebuilt alone still meets its neighbours' undug edges.
        // The collider was built from the flat template; refit it to the raised surface, or
        // the hero, gems and coins would rest on ground that is not there until the first dig.
        if (!fromSave) {
            if (auto* controller = ground->DiggingController(); controller && controller->Deformable()) {
                controller->Deformable()->ApplyRelief(settings.KReliefMin(), settings.KReliefMax(), settings.ReliefSize());
                controller->UpdateColliderImmediately();
            }
        }
        _grounds.push_back(platform::Weak<Ground>(ground));
    }
}

void GroundManager::onTryDigging(const Signals::SignalTryDigging& signal) {
    for (const auto& weak : signal.GroundsToDig) {
        platform::SceneObject* object = weak.Get();
        Ground* ground = object ? object->GetComponent<Ground>() : nullptr;
        if (!ground) {
            platform::Log::Error("ERROR#sdf890jljksffdf; name = {}", object ? object->Name() : std::string("null"));
            return;
        }
        if (auto* controller = ground->DiggingController())
            controller->Dig(signal.WorldPostion, signal.Radius, signal.Strength, signal.FallOff);
    }
}

void GroundManager::onRequestToSetGroundMaterial(const Signals::SignalRequestToSetGroundMaterial& signal) {
    for (const auto& weak : _grounds) {
        Ground* ground = weak.Get();
        if (!ground) continue;
        if (platform::math::HorizontalDistance(ground->GetTransform().Position(), signal.WorldPosition) < 0.6f) {
            if (signal.SetMaterial) signal.SetMaterial(ground->CopyGroundMaterial());
            return;
        }
    }
}

void GroundManager::storageGroundMeshData() {
    auto& stored = _islandProgress.GroundMeshStoredData();
    for (const auto& weak : _grounds) {
        Ground* ground = weak.Get();
        if (!ground) continue;
        if (auto mesh = ground->GetCurrentMesh()) stored.StorageMesh(ground->CellPosition(), MeshBinarySerializer::Serialize(*mesh));
    }
}

}  // namespace Ostrivale::Game
