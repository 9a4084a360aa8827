/*
 * Turns each stall mark into a placed stall by way of two lookups: the mark's cell gives the
 * island part, and the part's rows give the stall's kind and whether it starts unlocked. A mark
 * that fails a lookup is logged and skipped, and the rest are still built. The results are held
 * weakly, so the queries afterwards see only stalls that still exist.
 */
#include "game/stalls/stall_manager.h"

#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "wexmoorly/utils/scene_container_manager.h"

#include <algorithm>
#include <optional>

namespace Ostrivale::Game {

StallManager::StallManager(const IslandData& islandData, StorageData::IslandProgress& islandProgress,
                           Stall::Factory& stallFactory, platform::Engine& engine)
    : _islandData(islandData), _islandProgress(islandProgress), _stallFactory(stallFactory), _engine(engine) {}

void StallManager::Initialize() {
    platform::SceneObject& container = Wexmoorly::Utils::SceneContainerManager::Instance(_engine).GetContainer("StallCont").Object();
    // May be null; then no mark finds a row and each one is reported as bad data.
    const auto* parts = _islandData.AidDataCollection.get();
    for (const auto& mark : _islandData.StallMarks) {
        // The first island-part mark on the stall's cell gives its part.
        auto aid = std::find_if(_islandData.AidMarks.begin(), _islandData.AidMarks.end(),
                                [&](const auto& a) { return a.Position == mark.Position; });
        const MockupAidDataCollection::AidData* part = nullptr;
        if (aid != _islandData.AidMarks.end() && parts) {
            auto it = std::find_if(parts->begin(), parts->end(), [&](const auto& p) { return p.AidIndex == aid->AidIndex; });
            if (it != parts->end()) part = &*it;
        }
        const MockupStallData* row = nullptr;
        if (part) {
            const auto& rows = part->StallDataCollection();
            auto it = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.StallIndex == mark.StallIndex; });
            if (it != rows.end()) row = &*it;
        }
        // An index of 100 or more would share its id with a stall of the next part, and
        // both would answer (and pay for) one sale.
        const bool indexInRange = mark.StallIndex >= 0 && mark.StallIndex <= Stall::MaxStallIndex;
        // Done before Create, which reads the record to decide whether the stall begins open.
        // Using aid is sound here because a row is found only through a matching part mark.
        if (row && indexInRange && row->UnlockOnStart)
            _islandProgress.GetIslandPartProgress(aid->AidIndex).StallContProgress().GetStallProgress(mark.StallIndex).Unlock();
        if (!row || !indexInRange || row->StallType == StallType::Unknown) {
            platform::Log::Error("{} stall mark at ({}, {}), index {}", BadDataError, mark.Position.x, mark.Position.y,
                                 mark.StallIndex);
            continue;
        }
        Stall* stall = _stallFactory.Create(row->StallType, aid->AidIndex, mark.StallIndex);
        // The factory has already logged the reason.
        if (!stall) continue;
        platform::SceneObject& object = stall->Object();
        object.SetParent(&container);
        // The map's y becomes the world's z: a mark at (3, 5) stands at (3, 0, 5).
        object.GetTransform().SetPosition({static_cast<float>(mark.Position.x), 0.0f, static_cast<float>(mark.Position.y)});
        _stalls.emplace_back(stall);
    }
}

// Builds a new list on each call and leaves out stalls destroyed since Initialize.
std::vector<Stall*> StallManager::Stalls() const {
    std::vector<Stall*> out;
    for (const auto& s : _stalls)
        if (Stall* stall = s.Get()) out.push_back(stall);
    return out;
}

// Takes the combined id, part index times 100 plus stall index, and gives null when no living
// stall has it.
Stall* StallManager::StallById(int stallId) const {
    for (Stall* s : Stalls())
        if (s->StallId == stallId) return s;
    return nullptr;
}

}  // namespace Ostrivale::Game
