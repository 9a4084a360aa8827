/*
 * Boots the whole game for each test and caches pointers to the services of the current scene,
 * while subscriptions on its signal bus record coin stream requests, opened bridges and haptic
 * ticks. Tests move coins and progress directly, then fire the hero's zone signals by hand instead
 * of walking there. The cached pointers belong to one scene, so bind must run again after a scene
 * load; boot and restart do that themselves.
 */
#pragma once
// The first default island in the real game, with helpers to stand in a bridge's pay-in
// zone the way the hero's unlock-zone sensor reports it.
#include "game/balance/balance_economy.h"
#include "game/bridges/island_bridge_manager.h"
#include "game/coins/coin_flow_manager.h"
#include "game/progress/currency_progress.h"
#include "game/progress/island_current_progress.h"
#include "game/progress/island_progress.h"
#include "game/signals/scene_signals.h"
#include "game_harness.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/scene/scene_object.h"
#include "platform/signals/connection.h"

#include <gtest/gtest.h>

#include <vector>

namespace Ostrivale::Game::Testing {

class BridgeScene : public ::testing::Test {
public:   // the tests' own helpers reach the scene too
    void SetUp() override { boot(); }

    void boot() {
        game.Boot();
        bind();
    }

    // The services of the scene that stands now.
    void bind() {
        auto& scene = game.Scene();
        bridges = &scene.Resolve<IslandBridgeManager>();
        balance = &scene.Resolve<BalanceEconomy>();
        bus = &scene.Resolve<platform::SignalBus>();
        currencies = &scene.Resolve<StorageData::CurrencyProgressCont>();
        progress = &scene.Resolve<StorageData::IslandProgress>();
        // Old subscriptions go first; kept beside the new ones, they could record a signal twice.
        _connections.Clear();
        // Run and stop requests share one list so that their order can be checked: a finished
        // payment reads true, false.
        _connections += bus->Subscribe<CoinFlowManager::RequestToRunFlowSignal>([this] { flowRequests.push_back(true); });
        _connections += bus->Subscribe<CoinFlowManager::RequestToStopFlowSignal>([this] { flowRequests.push_back(false); });
        _connections += bus->Subscribe<Signals::SignalUnlockedBridge>(
            [this](const Signals::SignalUnlockedBridge& s) { unlockedBridges.push_back(s.Pos); });
        _connections += bus->Subscribe<Other::SignalHapticFine>([this] { ++hapticFine; });
        // Gives the zone signal a transform for the hero's side. It is created in the active
        // scene, so each bind makes a new one.
        heroCoins = &game.Engine().ActiveScene()->CreateObject("TestHeroCoinStart");
    }

    void restart() {
        game.Quit();
        // Records are emptied before the new boot, so they hold signals of the new run alone.
        // Signals raised during Boot are missed, since bind subscribes after it. References to
        // bridges or progress taken before a restart must be fetched again.
        flowRequests.clear();
        unlockedBridges.clear();
        hapticFine = 0;
        boot();
    }

    Bridge& bridgeIntoPart1() {
        Bridge* b = bridges->BridgeInto(1);
        EXPECT_NE(b, nullptr);
        return *b;
    }
    double coins() { return currencies->General().Value(); }
    void setCoins(double v) { currencies->General().SetValue(v); }
    StorageData::IslandPartProgress& part(int i) { return progress->GetIslandPartProgress(i); }

    void enter(UnlockZone& zone) {
        // The zone knows itself by the collider in the signal; one sent with a different object
        // starts no payment.
        bus->Fire(Signals::SignalHeroInUnlockZone(zone.UnlockZoneCollider(), &heroCoins->GetTransform()));
    }
    void leave(UnlockZone& zone) { bus->Fire(Signals::SignalHeroOutUnlockZone(zone.UnlockZoneCollider())); }

    ov_test::GameHarness game;
    IslandBridgeManager* bridges = nullptr;
    const BalanceEconomy* balance = nullptr;
    platform::SignalBus* bus = nullptr;
    StorageData::CurrencyProgressCont* currencies = nullptr;
    StorageData::IslandProgress* progress = nullptr;
    platform::SceneObject* heroCoins = nullptr;
    std::vector<bool> flowRequests;   // true: run, false: stop
    std::vector<platform::Vector2Int> unlockedBridges;
    int hapticFine = 0;

private:
    // Declared after the game and the record lists, so the subscriptions are destroyed before what
    // they use.
    platform::Connections _connections;
};

}  // namespace Ostrivale::Game::Testing
