#pragma once
// Walls the island in: a frictionless, invisible box stands on every empty cell next to a
// ground cell (diagonals excepted), so the hero cannot walk off the ground. A bridge that
// is or becomes open takes away the wall on its cell. Everything is built in the
// constructor, before the ground cells.
//
// Scene bindings it expects: IslandData, platform::SignalBus (the scene bus, with
// SignalUnlockedBridge declared) and platform::Engine (project).
#include "game/island/cell.h"
#include "game/island/island_data.h"
#include "game/signals/scene_signals.h"
#include "platform/scene/weak.h"
#include "platform/signals/signal_bus.h"

#include <unordered_map>

namespace platform {
class Engine;
class SceneObject;
}  // namespace platform

namespace Ostrivale::Game {

class IslandBoundController {
public:
    // A bound: "Bound" under "BoundsCont", a box of (1, 5, 1) x 1.05 centred on its cell.
    static constexpr platform::Vector3 BoundSize{1.05f, 5.25f, 1.05f};

    IslandBoundController(const IslandData& islandData, platform::SignalBus& signalBus, platform::Engine& engine);

    // The bound on that cell (shown or opened), or null where there is none.
    platform::SceneObject* GetBound(Cell cell) const;
    size_t BoundCount() const { return _colliderDic.size(); }

private:
    void createBounds(platform::SceneObject& container);
    platform::SceneObject& makeBound(platform::SceneObject& container, Cell cell);
    void onUnlockedBridgeSignal(const Signals::SignalUnlockedBridge& signal);

    const IslandData& _islandData;
    std::unordered_map<Cell, platform::Weak<platform::SceneObject>, CellHash> _colliderDic;
    platform::Connection _unlockedBridge;
};

}  // namespace Ostrivale::Game
