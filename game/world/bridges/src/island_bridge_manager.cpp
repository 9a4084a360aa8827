/*
 * Turns the island's bridge marks into bridges and polls whether the hero needs a free one.
 * createBridges first maps cells to island parts, then uses that map to find the part each bridge
 * mark leads into. The same map later tells which part the hero and the gem boxes are in, so the
 * timer starts after it is filled. A free opening goes through Bridge::UnlockBridge, which changes
 * the shared island progress.
 */
#include "game/bridges/island_bridge_manager.h"

#include "game/hero/hero_facade.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "wexmoorly/utils/scene_container_manager.h"

#include <cmath>

namespace Ostrivale::Game {

namespace {
// Gives the turn about the vertical axis in degrees, and doubles as the filter for bridge marks: a
// tag with no value here is passed over without an error.
std::optional<float> yawOf(MarkOtherTag tag) {
    switch (tag) {
        case MarkOtherTag::BridgeFromUp: return 90.0f;
        case MarkOtherTag::BridgeFromDown: return -90.0f;
        case MarkOtherTag::BridgeFromRight: return 180.0f;
        case MarkOtherTag::BridgeFromLeft: return 0.0f;
        default: return std::nullopt;
    }
}
}  // namespace

IslandBridgeManager::IslandBridgeManager(const IslandCommonSettings& islandCommonSettings, const IslandData& islandData,
                                         platform::SignalBus& signalBus, StorageData::IslandProgress& islandProgress,
                                         StorageData::CurrencyProgressCont& currencyProgressCont,
                                         const BalanceEconomy& balanceEconomy,
                                         Wexmoorly::Interfaces::ICurrent<HeroFacade>& currentHero,
                                         Boosters::GemBoxManager& gemBoxManager, platform::Engine& engine,
                                         platform::Timers& timers)
    : _islandCommonSettings(islandCommonSettings),
      _islandData(islandData),
      _signalBus(signalBus),
      _islandProgress(islandProgress),
      _currencyProgressCont(currencyProgressCont),
      _balanceEconomy(balanceEconomy),
      _currentHero(currentHero),
      _gemBoxManager(gemBoxManager),
      _engine(engine),
      _timers(timers) {}

void IslandBridgeManager::Initialize() {
    createBridges();
    _disposable += _timers.Timer(CheckPeriod, CheckPeriod, [this] { checkIfPossibleToUnlockBridge(); });
}

// The repeating check captures this manager, so it has to end here; the placed bridges stay in the
// scene.
void IslandBridgeManager::Dispose() { _disposable.Clear(); }

std::optional<int> IslandBridgeManager::aidIndexAt(platform::Vector2Int cell) const {
    auto it = _aidByCell.find(cell);
    if (it == _aidByCell.end()) return std::nullopt;
    return it->second;
}

// The part map must be complete before the first bridge mark is looked up, hence two loops.
void IslandBridgeManager::createBridges() {
    platform::SceneObject& container =
        Wexmoorly::Utils::SceneContainerManager::Instance(_engine).GetContainer("BridgeCont").Object();
    // Later marks on the same cell win.
    for (const auto& mark : _islandData.AidMarks) _aidByCell[mark.Position] = mark.AidIndex;

    for (const auto& mark : _islandData.OthersMarks) {
        const std::optional<float> yaw = yawOf(mark.Tag);
        if (!yaw) continue;
        const std::optional<int> target = aidIndexAt(mark.Position);
        // The first test guards the second: an empty target must not be read. Parts from 1 up
        // pass.
        if (!target || *target <= 0) {
            platform::Log::Error("ERROR#brg1nopart: the bridge mark at ({}, {}) {}; no bridge is placed there", mark.Position.x,
                                 mark.Position.y, target ? "leads into part 0" : "lies on no island part");
            continue;
        }
        // Grid y becomes world z, so the mark (3, 5) stands at (3, 0, 5).
        const platform::Vector3 at{static_cast<float>(mark.Position.x), 0.0f, static_cast<float>(mark.Position.y)};
        platform::SceneObject* object = _engine.Instantiate(_islandCommonSettings.BridgeTemplate.Name, &container,
                                                            [&](platform::SceneObject& root) { root.GetTransform().SetPosition(at); });
        // A failed instantiation and an object without a Bridge component both end as null here
        // and are skipped together, so one bad template doesn't stop the loop.
        Bridge* bridge = object ? object->GetComponent<Bridge>() : nullptr;
        if (!bridge) {
            platform::Log::Error("ERROR#brg2template: \"{}\" makes no bridge", _islandCommonSettings.BridgeTemplate.Name);
            continue;
        }
        bridge->Initialize(*target, mark.Position, *yaw, _signalBus, _balanceEconomy, _islandProgress, _currencyProgressCont);
        // With two bridges into one part, both stand and both follow the progress, while the map
        // keeps the later one. Opening through that one unlocks the part for both.
        _bridgeDic[*target] = bridge;
    }
}

// Null also when the bridge was placed but its object is gone, since the map holds weak
// references.
Bridge* IslandBridgeManager::BridgeInto(int aidIndex) const {
    auto it = _bridgeDic.find(aidIndex);
    return it == _bridgeDic.end() ? nullptr : it->second.Get();
}

int IslandBridgeManager::GemBoxesInPart(int aidIndex) const {
    int count = 0;
    // A box on a cell without a part mark gives an empty value, which equals no index, so it
    // counts for no part.
    for (platform::Vector2Int cell : _gemBoxManager.GemBoxPositions())
        if (aidIndexAt(cell) == aidIndex) ++count;
    return count;
}

// With the hero in part 2 this looks at the bridge into part 3; the last part has no such bridge
// and ends at the first test.
void IslandBridgeManager::CheckIfPossibleToUnlockBridge(int aidIndex) {
    Bridge* next = BridgeInto(aidIndex + 1);
    if (!next || GemBoxesInPart(aidIndex) != 0) return;
    // The limit itself is not stuck: 9.5 coins open the bridge, 10 do not.
    if (!(_currencyProgressCont.General().Value() < StuckBelowCoins)) return;
    next->UnlockBridge();
}

void IslandBridgeManager::checkIfPossibleToUnlockBridge() {
    HeroFacade* hero = _currentHero.Current();
    if (!hero) return;
    // The part of the cell the hero stands on.
    const platform::Vector3 p = hero->GetTransform().Position();
    // Cells are centred on whole coordinates, so the position is rounded: x = 2.6 belongs to cell
    // 3, where a bare cast would give 2.
    const std::optional<int> aid =
        aidIndexAt({static_cast<int>(std::nearbyint(p.x)), static_cast<int>(std::nearbyint(p.z))});
    if (aid) CheckIfPossibleToUnlockBridge(*aid);
}

}  // namespace Ostrivale::Game
