#include "game/treasures/chest_manager.h"

#include "game/signals/scene_signals.h"

#include <algorithm>

namespace Ostrivale::Game {

ChestManager::ChestManager(Chest::Factory& factory, TreasurePositionManager& treasurePositionManager,
                           platform::SignalBus& signalBus, const CommonSettings& commonSettings)
    : _factory(factory), _signalBus(signalBus), _commonSettings(commonSettings), _treasurePositionManager(treasurePositionManager) {
    _signalBus.DeclareSignal<Signals::SignalChestWasPickedUp>();
    _pickedUp = _signalBus.Subscribe<Signals::SignalChestWasPickedUp>(
        [this](const Signals::SignalChestWasPickedUp& signal) {
            std::erase_if(_treasures, [&](const platform::Weak<Chest>& c) { return !c || c == signal.Chest; });
        });
}

std::vector<ICell*> ChestManager::GetCells() const {
    std::vector<ICell*> cells;
    for (const auto& chest : _treasures)
        if (Chest* c = chest.Get()) cells.push_back(c);
    return cells;
}

}  // namespace Ostrivale::Game
