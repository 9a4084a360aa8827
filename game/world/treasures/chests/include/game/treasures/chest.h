#pragma once
// A chest buried in the island's ground; it pays coins the moment it is dug out.
#include "game/balance/balance_economy.h"
#include "game/progress/island_progress.h"
#include "game/treasures/treasure_base.h"
#include "platform/signals/signal_bus.h"

namespace Ostrivale::Game {

class Chest final : public CellTreasure {
public:
    Game::TreasureType TreasureType() const override { return Game::TreasureType::Chest; }
    Game::TreasureSize TreasureSize() const override { return _treasureSize; }

    // Makes a chest from its template on a cell and wires its digging controller;
    // completed with the chests.
    class Factory {
    public:
        Factory(platform::SignalBus& signalBus, StorageData::IslandProgress& islandProgress,
                const BalanceEconomy& balance)
            : _signalBus(signalBus), _islandProgress(islandProgress), _balance(balance) {}

    private:
        platform::SignalBus& _signalBus;
        StorageData::IslandProgress& _islandProgress;
        const BalanceEconomy& _balance;
    };

private:
    Game::TreasureSize _treasureSize = Game::TreasureSize::OneCell;
};

}  // namespace Ostrivale::Game
