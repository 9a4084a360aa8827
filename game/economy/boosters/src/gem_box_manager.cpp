/*
 * Places an invisible trigger on each gem-zone cell that has ground and is not yet dug out, then
 * takes the triggers away one by one as the hero reaches them. The constructor does all the
 * building, so the island data and the saved progress must be ready before it runs. A signal
 * naming the touched object removes its box from the table, destroys it and remembers the cell.
 * Remembered cells enter the saved progress only when the storage signal arrives, while the
 * queries read the table and so reflect a pick-up at once.
 */
#include "game/boosters/gem_box_manager.h"

#include "game/signals/project_signals.h"
#include "game/signals/scene_signals.h"
#include "platform/physics/collider.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "wexmoorly/utils/scene_container_manager.h"

#include <algorithm>
#include <unordered_set>

namespace Ostrivale::Game::Boosters {

GemBoxManager::GemBoxManager(platform::SignalBus& signalBus, const IslandData& islandData,
                             StorageData::IslandProgress& islandProgress, platform::Engine& engine)
    : _signalBus(signalBus), _islandData(islandData), _islandProgress(islandProgress), _engine(engine) {
    // If a cell is marked more than once, the last mark decides its part.
    for (const auto& mark : _islandData.AidMarks) _dicPosToAidIndex[mark.Position] = mark.AidIndex;
    _connections += _signalBus.Subscribe<Signals::SignalHeroInZoneGemBox>(
        [this](const Signals::SignalHeroInZoneGemBox& s) { onHeroInZoneGemBox(s.GemBoxCollier.Get()); });
    _connections += _signalBus.Subscribe<SignalNeedToStorageData>([this] { onNeedToStorageData(); });

    platform::SceneObject& container =
        Wexmoorly::Utils::SceneContainerManager::Instance(_engine).GetContainer("GemBoxCont").Object();
    std::unordered_set<Cell, CellHash> ground;
    for (const auto& mark : _islandData.GroundMarks) ground.insert(mark.Position);
    std::unordered_set<Cell, CellHash> boxed;
    const auto& dugOut = _islandProgress.DigGroundStoredData();
    for (const auto& mark : _islandData.GemZoneMarks) {
        const Cell cell = mark.Position;
        // Cells skipped here never enter the set below, so a repeated zone mark is reported only
        // where a box was really due.
        if (!ground.contains(cell) || dugOut.IsPosDugOut(cell)) continue;
        // Two boxes on one cell would each be taken and saved; the cell gets one.
        if (!boxed.insert(cell).second) {
            platform::Log::Error("ERROR#GemBoxTwice: gem zone cell ({}, {}) is listed twice; it gets one gem box", cell.x,
                                 cell.y);
            continue;
        }
        platform::SceneObject& box = container.CreateChild("GemBox");
        // Set up while inactive, so the physics world takes the finished box once.
        box.SetActive(false);
        box.SetLayer(GemBoxLayer);
        // The cell's second coordinate becomes world z, so cell (3, 5) puts its box at (3, 0, 5).
        box.GetTransform().SetPosition({static_cast<float>(cell.x), 0.0f, static_cast<float>(cell.y)});
        auto& collider = box.AddComponent<platform::BoxCollider>();
        collider.SetTrigger(true);
        // With a size of 0.7 the centre set below lies at -0.385, so the trigger spans heights
        // from -0.735 to -0.035 and stays just under the cell's top.
        collider.SetSize(platform::Vector3(BoxSize));
        // Hangs below the cell's top: half the box height down, with a tenth more.
        collider.SetCenter(platform::Vector3(0.0f, -BoxSize * 0.5f * 1.1f, 0.0f));
        box.SetActive(true);
        // The table holds only a weak reference to the collider, so readers must check it before
        // use.
        _gemBoxes.emplace_back(cell, &collider);
    }
}

std::vector<platform::Vector2Int> GemBoxManager::GemBoxPositions() const {
    std::vector<platform::Vector2Int> cells;
    cells.reserve(_gemBoxes.size());
    for (const auto& box : _gemBoxes) cells.push_back(box.first);
    return cells;
}

bool GemBoxManager::IsGemInPos(platform::Vector2Int cell) const {
    return std::any_of(_gemBoxes.begin(), _gemBoxes.end(), [cell](const auto& box) { return box.first == cell; });
}

int GemBoxManager::CalcGemBoxAmount(int aidIndex) const {
    int amount = 0;
    for (const auto& box : _gemBoxes) {
        auto it = _dicPosToAidIndex.find(box.first);
        if (it != _dicPosToAidIndex.end() && it->second == aidIndex) ++amount;
    }
    return amount;
}

platform::SceneObject* GemBoxManager::GemBoxAt(Cell cell) const {
    for (const auto& box : _gemBoxes)
        if (box.first == cell) return box.second ? &box.second->Object() : nullptr;
    return nullptr;
}

void GemBoxManager::onHeroInZoneGemBox(platform::SceneObject* gemBox) {
    if (!gemBox) return;
    // Matching is by the trigger's object, not by position. A repeated report of a box already
    // taken finds no entry and ends below, so its cell is not recorded twice.
    auto it = std::find_if(_gemBoxes.begin(), _gemBoxes.end(), [gemBox](const auto& box) {
        const platform::BoxCollider* collider = box.second.Get();
        return collider && &collider->Object() == gemBox;
    });
    if (it == _gemBoxes.end()) return;
    // Copied first, because erasing the entry invalidates the iterator.
    const Cell cell = it->first;
    _gemBoxes.erase(it);
    _engine.Destroy(*gemBox);
    _dugOutPositions.push_back(cell);
    // Raised last, so a listener that asks for the amount or for this cell already sees the box
    // gone.
    OnHeroStartedToDigGemBox.Invoke(cell);
}

void GemBoxManager::onNeedToStorageData() {
    auto& stored = _islandProgress.DigGroundStoredData();
    // The list is not emptied here, so a later save passes the earlier cells again along with the
    // new ones.
    for (const Cell& cell : _dugOutPositions) stored.AddDugOutPos(cell);
}

}  // namespace Ostrivale::Game::Boosters
