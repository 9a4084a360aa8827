#pragma once
// The island's gem boxes: one invisible trigger per gem-zone cell the hero has not yet
// reached, where gems and booster buttons still wait.
#include "game/island/cell.h"
#include "game/island/island_data.h"
#include "game/progress/island_progress.h"
#include "platform/scene/weak.h"
#include "platform/signals/connection.h"
#include "platform/signals/event.h"
#include "platform/signals/signal_bus.h"

#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {
class BoxCollider;
class Engine;
class SceneObject;
}  // namespace platform

namespace Ostrivale::Game::Boosters {

class IGemBoxContainer {
public:
    virtual ~IGemBoxContainer() = default;
    virtual int GemBoxAmount() const = 0;
    // A new list, in the box table's order.
    virtual std::vector<platform::Vector2Int> GemBoxPositions() const = 0;
    virtual bool IsGemInPos(platform::Vector2Int cell) const = 0;
};

// Builds the boxes in its constructor; a box the hero reaches goes for good and its cell
// is saved as dug out at the next save.
class GemBoxManager final : public IGemBoxContainer {
public:
    static constexpr int GemBoxLayer = 25;
    static constexpr float BoxSize = 0.7f;

    GemBoxManager(platform::SignalBus& signalBus, const IslandData& islandData, StorageData::IslandProgress& islandProgress,
                  platform::Engine& engine);
    GemBoxManager(const GemBoxManager&) = delete;
    GemBoxManager& operator=(const GemBoxManager&) = delete;

    int GemBoxAmount() const override { return static_cast<int>(_gemBoxes.size()); }
    std::vector<platform::Vector2Int> GemBoxPositions() const override;
    bool IsGemInPos(platform::Vector2Int cell) const override;
    // Remaining boxes of an island part; cells without a part mark count for none.
    int CalcGemBoxAmount(int aidIndex) const;
    // The trigger of the box at a cell, or null.
    platform::SceneObject* GemBoxAt(Cell cell) const;

    platform::Event<Cell> OnHeroStartedToDigGemBox;

private:
    void onHeroInZoneGemBox(platform::SceneObject* gemBox);
    void onNeedToStorageData();

    platform::SignalBus& _signalBus;
    const IslandData& _islandData;
    StorageData::IslandProgress& _islandProgress;
    platform::Engine& _engine;
    // The remaining boxes in the box table's order: cell and the box's trigger.
    std::vector<std::pair<Cell, platform::Weak<platform::BoxCollider>>> _gemBoxes;
    std::vector<Cell> _dugOutPositions;
    std::unordered_map<Cell, int, CellHash> _dicPosToAidIndex;
    platform::Connections _connections;
};

}  // namespace Ostrivale::Game::Boosters
