/*
 * Boots the real game for each test and lets it act on stalls through the signal bus, without
 * walking the hero. Booting looks up the scene's services and subscribes to the requests that
 * stalls send out, which then collect in plain vectors for the test to compare. A restart quits,
 * empties request logs and boots again from the save, so whatever stall() or record() returned
 * before it belongs to the earlier run and has to be fetched again.
 */
#pragma once
// The first default island in the real game: part 0 holds an open gem stall (0) and an
// open upgrade stall (1), part 1 a locked artifact stall (100) and a locked gem stall (101).
// Helpers stand in a stall's zone the way the hero's stall-zone sensor reports it and
// record the requests the stalls make.
#include "game/balance/balance_economy.h"
#include "game/coins/coin.h"
#include "game/coins/coin_spawner.h"
#include "game/progress/currency_progress.h"
#include "game/progress/island_progress.h"
#include "game/signals/project_signals.h"
#include "game/signals/scene_signals.h"
#include "game/stalls/stall_manager.h"
#include "game_harness.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/scene/scene_object.h"
#include "platform/signals/connection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Ostrivale::Game::Testing {

class StallScene : public ::testing::Test {
protected:
    // One requested coin: its worth, and the engine time in seconds at which it was asked for,
    // from which tests measure the pace.
    struct CoinRequest {
        double value;
        double time;
    };

    void SetUp() override { boot(); }

    void boot() {
        game.Boot();
        auto& scene = game.Scene();
        stalls = &scene.Resolve<StallManager>();
        balance = &scene.Resolve<BalanceEconomy>();
        bus = &scene.Resolve<platform::SignalBus>();
        currencies = &scene.Resolve<StorageData::CurrencyProgressCont>();
        progress = &scene.Resolve<StorageData::IslandProgress>();
        spawner = &scene.Resolve<CoinSpawner>();
        // Subscriptions to the previous run's bus are dropped first, then made on the new one.
        // They start after the boot, so requests fired while the game boots are not recorded.
        _connections.Clear();
        _connections += bus->Subscribe<Signals::SignalRequestToSpawnCoinsInDirection>(
            [this](const Signals::SignalRequestToSpawnCoinsInDirection& s) {
                coinRequests.push_back({s.Value, game.Engine().GetTime().time});
            });
        _connections += bus->Subscribe<UI::PopupManager::RequestToShowPopupSignal>(
            [this](const UI::PopupManager::RequestToShowPopupSignal& s) { popups.push_back(s.Text + "/" + std::to_string(s.Time)); });
        _connections += bus->Subscribe<UI::SignalRequestToShowWindow>(
            [this](const UI::SignalRequestToShowWindow& s) { windows.push_back(static_cast<int>(s.WindowId)); });
        _connections += bus->Subscribe<Signals::SignalHeroInArtifactStallZone>(
            [this](const Signals::SignalHeroInArtifactStallZone& s) { artifactStallEntries.push_back(s.StallId); });
    }

    void restart() {
        game.Quit();
        // Emptied between the quit and the boot, so that requests made while the old run shuts
        // down do not count for the new one.
        coinRequests.clear();
        popups.clear();
        windows.clear();
        boot();
    }

    Stall& stall(int id) {
        Stall* s = stalls->StallById(id);
        EXPECT_NE(s, nullptr) << "no stall " << id;
        return *s;
    }
    StorageData::StallProgress& record(int id) {
        // An id is the part number times 100 plus the stall's index in that part: 101 gives part
        // 1, stall 1, and 1 gives part 0, stall 1.
        return progress->GetIslandPartProgress(id / 100).StallContProgress().GetStallProgress(id % 100);
    }
    // Only the signal is fired, with the stall's own collider to tell which zone is meant; the
    // hero stays where it is.
    void enter(Stall& s) { bus->Fire(Signals::SignalHeroInStallZone(s.ZoneCollider())); }
    void leave(Stall& s) { bus->Fire(Signals::SignalHeroOutStallZone(s.ZoneCollider())); }
    double coins() { return currencies->General().Value(); }
    StorageData::GemProgress& backpack() { return progress->GemProgress(); }
    double requestedValue() const {
        double sum = 0.0;
        for (const CoinRequest& r : coinRequests) sum += r.value;
        return sum;
    }

    ov_test::GameHarness game;
    StallManager* stalls = nullptr;
    const BalanceEconomy* balance = nullptr;
    platform::SignalBus* bus = nullptr;
    StorageData::CurrencyProgressCont* currencies = nullptr;
    StorageData::IslandProgress* progress = nullptr;
    CoinSpawner* spawner = nullptr;
    std::vector<CoinRequest> coinRequests;
    std::vector<std::string> popups;
    std::vector<int> windows;
    std::vector<int> artifactStallEntries;

private:
    // Declared after the game, so it is destroyed before it and the subscriptions end while the
    // bus they point to still exists.
    platform::Connections _connections;
};

}  // namespace Ostrivale::Game::Testing
