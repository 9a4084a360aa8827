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
#include <atomic>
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
        const platform::Mesh* mesh = nullptr;           // the decoded mesh, for its tree
        std::weak_ptr<const platform::Mesh> source;     // lets the collider skip its compare
        bool usable = false;
        std::atomic<bool> decoded{false};               // `read`, `mesh`, `source` and `usable` are set
        std::promise<platform::MeshCollider::Prebuilt> tree;
    };
    // The cells are handed out one by one in the order they are used here: every cell is
    // decoded before any tree is built (decoding is quick, building a tree is not), so this
    // thread has all of them at once and meets the trees as they come, first cells first.
    // A few tasks that each take the next cell, not one task a cell: every task handed over
    // costs this thread a lock and a wake-up.
    struct Loads {
        std::vector<CellLoad> cells;
        std::atomic<size_t> nextDecode{0}, nextTree{0};
        explicit Loads(size_t count) : cells(count) {}
    };
    auto loads = std::make_shared<Loads>(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) loads->cells[i].bytes = stored.GetMesh(positions[i])->Data();
    const size_t tasks = std::min(positions.size(), static_cast<size_t>(_workers.ThreadCount()));
    for (size_t t = 0; t < tasks; ++t)
        _workers.Submit([loads] {
            const size_t count = loads->cells.size();
            for (size_t i; (i = loads->nextDecode.fetch_add(1)) < count;) {
                CellLoad& load = loads->cells[i];
                load.read = MeshBinarySerializer::Deserialize(load.bytes);
                // Held by the main thread alone once decoded, so that its cell takes it without a copy.
                load.mesh = load.read.mesh.get();
                load.source = load.read.mesh;
                load.usable = load.read.result.Ok() && load.mesh && load.mesh->VertexCount() > 0 && indicesInRange(*load.mesh);
                load.decoded.store(true, std::memory_order_release);
                load.decoded.notify_all();
            }
            // Past this point each cell's mesh is only read, here and on the main thread, which
            // keeps it until its tree is taken; the main thread moves `read` only, never `mesh`.
            for (size_t i; (i = loads->nextTree.fetch_add(1)) < count;) {
                CellLoad& load = loads->cells[i];
                load.decoded.wait(false, std::memory_order_acquire);   // another worker may be decoding it still
                load.tree.set_value(load.usable ? platform::MeshCollider::Prebuild(*load.mesh, std::move(load.source))
                                                : platform::MeshCollider::Prebuilt{});
            }
        });
    for (size_t i = 0; i < positions.size(); ++i) {
        const Vector2Int& pos = positions[i];
        CellLoad& load = loads->cells[i];
        load.decoded.wait(false, std::memory_order_acquire);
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
