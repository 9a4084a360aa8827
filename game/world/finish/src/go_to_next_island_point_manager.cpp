/*
 * Creates the finish point hidden and activates it when both island targets are reached.
 * Initialize places the point and then subscribes check to the gem record, the treasure record and
 * a short frame timer. The point is held weakly, so check copes with it being gone, and Dispose
 * drops all three subscriptions.
 */
#include "game/finish/go_to_next_island_point_manager.h"

#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

#include <algorithm>

namespace Ostrivale::Game {

GoToNextIslandPointManager::GoToNextIslandPointManager(const IslandCommonSettings& islandCommonSettings,
                                                       const IslandData& islandData,
                                                       StorageData::IslandProgress& islandProgress,
                                                       const BalanceEconomy& balanceEconomy, platform::SignalBus& signalBus,
                                                       platform::Engine& engine, platform::Timers& timers)
    : _islandCommonSettings(islandCommonSettings),
      _islandData(islandData),
      _islandProgress(islandProgress),
      _balanceEconomy(balanceEconomy),
      _signalBus(signalBus),
      _engine(engine),
      _timers(timers) {}

void GoToNextIslandPointManager::Initialize() {
    const auto& marks = _islandData.OthersMarks;
    // The first matching mark wins; further finish marks are ignored.
    auto mark = std::find_if(marks.begin(), marks.end(), [](const auto& m) { return m.Tag == MarkOtherTag::GoToNextIslandPoint; });
    if (mark == marks.end()) {
        platform::Log::Error("ERROR#fin1nomark: the island has no finish mark; it gets no finish point");
        return;
    }
    platform::SceneObject* object = _engine.Instantiate(_islandCommonSettings.GoToNextIslandPointTemplate.Name);
    // A failed instantiation and an object without the component both leave point null and share
    // the error below.
    GoToNextIslandPoint* point = object ? object->GetComponent<GoToNextIslandPoint>() : nullptr;
    if (!point) {
        platform::Log::Error("ERROR#fin2template: \"{}\" makes no finish point", _islandCommonSettings.GoToNextIslandPointTemplate.Name);
        return;
    }
    object->GetTransform().SetPosition({static_cast<float>(mark->Position.x), 0.0f, static_cast<float>(mark->Position.y)});
    point->Initialize(_signalBus);
    object->SetActive(false);
    // Set before the subscriptions, because check returns early while this reference is empty.
    _point = point;

    _connections += _islandProgress.GemProgress().OnGemsChanged.Subscribe([this] { check(); });
    _connections += _islandProgress.TreasureProgress().OnProgressChanged.Subscribe([this] { check(); });
    // Held with the manager's other subscriptions: a scene that goes within three frames
    // takes the check with it.
    _connections += _timers.TimerFrames(FirstCheckAfterFrames, [this] { check(); });
}

void GoToNextIslandPointManager::Dispose() { _connections.Clear(); }

void GoToNextIslandPointManager::check() {
    GoToNextIslandPoint* point = _point.Get();
    // An active point ends the check, and nothing here deactivates it again, so a later drop in
    // either count cannot hide it.
    if (!point || point->Object().ActiveSelf()) return;
    // Both targets are inclusive. With targets of 50 gems and 2 artifacts, 50 gems and 1 artifact
    // keep the point hidden, while 50 and 2 show it. Targets of zero are met at once, so the first
    // timed check shows the point even if neither record ever changes.
    if (_islandProgress.GemProgress().TotalCollectedGems() < _balanceEconomy.GetIslandTargetGemAmount()) return;
    if (_islandProgress.TreasureProgress().GetAmountOfDugOutArtifacts() >= _balanceEconomy.GetIslandTargetArtifactsAmount())
        point->Object().SetActive(true);
}

}  // namespace Ostrivale::Game
