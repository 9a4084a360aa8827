#pragma once
// An artifact buried in the island's ground; dug out, it is carried to the artifact
// stall and sold.
#include "game/balance/balance_economy.h"
#include "game/island/island_data.h"
#include "game/progress/island_progress.h"
#include "game/services/camera_controller.h"
#include "game/treasures/treasure_base.h"
#include "platform/di/hooks.h"
#include "platform/signals/signal_bus.h"
#include "wexmoorly/interfaces/current.h"

namespace Ostrivale::Game {
class HeroFacade;
}

class Artifact final : public Ostrivale::Game::CellTreasure {
public:
    Ostrivale::Game::TreasureType TreasureType() const override { return Ostrivale::Game::TreasureType::Artifact; }
    Ostrivale::Game::TreasureSize TreasureSize() const override { return _treasureSize; }

    // Makes an artifact from its template on a cell and wires its digging and pick-up
    // controllers; completed with the artifacts. The current hero is only handed on to
    // the artifacts it makes; it is taken on first use because the hero's own factory
    // needs the artifact manager, which needs this factory.
    class Factory {
    public:
        Factory(platform::SignalBus& signalBus, Ostrivale::Game::StorageData::IslandProgress& islandProgress,
                const Ostrivale::Game::BalanceEconomy& balanceEconomy,
                Ostrivale::Game::Other::ICurrentCameraGetter& cameraGetter,
                platform::di::Lazy<Wexmoorly::Interfaces::ICurrent<Ostrivale::Game::HeroFacade>> currentHero,
                const ::IslandData& islandData)
            : _signalBus(signalBus),
              _islandProgress(islandProgress),
              _balanceEconomy(balanceEconomy),
              _cameraGetter(cameraGetter),
              _currentHero(currentHero),
              _islandData(islandData) {}

    private:
        platform::SignalBus& _signalBus;
        Ostrivale::Game::StorageData::IslandProgress& _islandProgress;
        const Ostrivale::Game::BalanceEconomy& _balanceEconomy;
        Ostrivale::Game::Other::ICurrentCameraGetter& _cameraGetter;
        platform::di::Lazy<Wexmoorly::Interfaces::ICurrent<Ostrivale::Game::HeroFacade>> _currentHero;
        const ::IslandData& _islandData;
    };

private:
    Ostrivale::Game::TreasureSize _treasureSize = Ostrivale::Game::TreasureSize::OneCell;
};
