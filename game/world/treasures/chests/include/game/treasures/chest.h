#pragma once
// A chest buried in the island's ground; it pays coins the moment it is dug out.
#include "game/balance/balance_economy.h"
#include "game/progress/island_progress.h"
#include "game/treasures/treasure_base.h"
#include "platform/signals/signal_bus.h"

#include <string_view>

namespace platform {
class Engine;
class SceneObject;
}  // namespace platform

namespace Ostrivale::Game {

class Chest final : public CellTreasure {
public:
    Chest(std::string name = "NAME", int level = -1, Game::TreasureSize size = Game::TreasureSize::OneCell)
        : CellTreasure(std::move(name), level), _treasureSize(size) {}

    Game::TreasureType TreasureType() const override { return Game::TreasureType::Chest; }
    Game::TreasureSize TreasureSize() const override { return _treasureSize; }

    // Makes a chest from its template on a cell. Its services reach its components by
    // injection; the cell, parent and world position are set before it wakes, so its
    // sensors are made where the chest lies.
    class Factory {
    public:
        // The balance is taken so that it is made before the placement: on an island's
        // first visit it must find no treasure entries yet.
        Factory(platform::Engine& engine, const BalanceEconomy& balance) : _engine(engine), _balance(balance) {}

        // Null, with an error, when the template is missing or holds no chest.
        Chest* Create(std::string_view templateName, platform::Vector2Int cell, platform::SceneObject* parent,
                      platform::Vector3 worldPosition);

    private:
        platform::Engine& _engine;
        [[maybe_unused]] const BalanceEconomy& _balance;
    };

private:
    Game::TreasureSize _treasureSize;
};

}  // namespace Ostrivale::Game
