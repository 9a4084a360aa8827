/*
 * Creates the chests of the treasure placement once and lists the ones not yet dug out. The
 * constructor declares and subscribes to the pick-up signal before it has made any chest, so that
 * the first dig is already heard. Both query methods walk the same weak list in creation order and
 * skip entries whose chest is gone.
 */
#include "game/treasures/chest_manager.h"

#include "game/signals/scene_signals.h"
#include "platform/scene/scene_object.h"
#include "wexmoorly/utils/scene_container_manager.h"

#include <algorithm>

namespace Ostrivale::Game {

ChestManager::ChestManager(Chest::Factory& factory, TreasurePositionManager& treasurePositionManager,
                           platform::SignalBus& signalBus, const CommonSettings& commonSettings, platform::Engine& engine)
    : _factory(factory),
      _signalBus(signalBus),
      _commonSettings(commonSettings),
      _treasurePositionManager(treasurePositionManager),
      _engine(engine) {
    _signalBus.DeclareSignal<Signals::SignalChestWasPickedUp>();
    _pickedUp = _signalBus.Subscribe<Signals::SignalChestWasPickedUp>(
        [this](const Signals::SignalChestWasPickedUp& signal) {
            // A picked-up chest lives on through its opening and dissolve, so it has to be removed
            // here rather than left to expire.
            std::erase_if(_treasures, [&](const platform::Weak<Chest>& c) { return !c || c == signal.Chest; });
        });
}

void ChestManager::Initialize() {
    // A second run would put another chest on the same slots.
    if (_initialized) return;
    createAllChests();
    _initialized = true;
}

void ChestManager::createAllChests() {
    platform::SceneObject& container =
        Wexmoorly::Utils::SceneContainerManager::Instance(_engine).GetContainer("ChestCont").Object();
    // With a GroundDeep of 1 the chests lie at -0.9, and cell (3, 5) becomes the point (3, -0.9,
    // 5).
    const float height = 0.1f - _commonSettings.GroundDeep;
    _treasurePositionManager.ForEachSlotOf(TreasureType::Chest, [&](Cell cell, const TreasureSlot& slot) {
        const platform::Vector3 at(static_cast<float>(cell.x), height, static_cast<float>(cell.y));
        if (Chest* chest = _factory.Create(slot.TreasureTemplate().Name, cell, &container, at)) _treasures.emplace_back(chest);
    });
}

std::vector<ICell*> ChestManager::GetCells() const {
    std::vector<ICell*> cells;
    for (const auto& chest : _treasures)
        if (Chest* c = chest.Get()) cells.push_back(c);
    return cells;
}

std::vector<platform::Vector3> ChestManager::GetCurrentTreasurePositionList() const {
    std::vector<platform::Vector3> positions;
    for (const auto& chest : _treasures)
        if (Chest* c = chest.Get()) positions.push_back(c->GetTransform().Position());
    return positions;
}

}  // namespace Ostrivale::Game
