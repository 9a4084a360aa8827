#pragma once
// The island's gem boxes: one invisible trigger per gem-zone cell the hero has not yet
// reached, where gems and booster buttons still wait.
#include "game/island/cell.h"
#include "game/island/island_data.h"
#include "game/progress/island_progress.h"
#include "platform/signals/event.h"
#include "platform/signals/signal_bus.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {
class SceneObject;
}

namespace Ostrivale::Game::Boosters {

class IGemBoxContainer {
public:
    virtual ~IGemBoxContainer() = default;
    virtual int GemBoxAmount() const = 0;
    // A new list, in the box table's order.
    virtual std::vector<platform::Vector2Int> GemBoxPositions() const = 0;
    virtual bool IsGemInPos(platform::Vector2Int cell) const = 0;
};

// Builds the boxes in its constructor (completed with the gem boxes, which fill
// _gemBoxes); the answers are about the boxes it holds.
class GemBoxManager final : public IGemBoxContainer {
public:
    GemBoxManager(platform::SignalBus& signalBus, const IslandData& islandData, StorageData::IslandProgress& islandProgress)
        : _signalBus(signalBus), _islandData(islandData), _islandProgress(islandProgress) {}

    int GemBoxAmount() const override { return static_cast<int>(_gemBoxes.size()); }
    std::vector<platform::Vector2Int> GemBoxPositions() const override {
        std::vector<platform::Vector2Int> cells;
        for (const auto& box : _gemBoxes) cells.push_back(box.first);
        return cells;
    }
    bool IsGemInPos(platform::Vector2Int cell) const override {
        return std::any_of(_gemBoxes.begin(), _gemBoxes.end(), [cell](const auto& box) { return box.first == cell; });
    }

    // The hero reached the gem box of this cell (the booster buttons are buried there).
    platform::Event<platform::Vector2Int> OnHeroStartedToDigGemBox;

private:

    platform::SignalBus& _signalBus;
    const IslandData& _islandData;
    StorageData::IslandProgress& _islandProgress;
    // The remaining boxes in the box table's order: cell and the box's trigger.
    std::vector<std::pair<platform::Vector2Int, platform::SceneObject*>> _gemBoxes;
};

}  // namespace Ostrivale::Game::Boosters
