#pragma once
// The real game scene with its coin spawner, coin flow and currencies, and helpers to
// throw coins and pick them up the way the hero's coin sensor reports them.
#include "game/balance/balance_economy.h"
#include "game/coins/coin.h"
#include "game/coins/coin_flow_manager.h"
#include "game/coins/coin_spawner.h"
#include "game/island/island_data.h"
#include "game/progress/currency_progress.h"
#include "game/signals/project_signals.h"
#include "game/signals/scene_signals.h"
#include "game_harness.h"
#include "platform/physics/rigid_body.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/scene/scene_object.h"
#include "platform/signals/connection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>
#include <vector>

namespace Ostrivale::Game::Testing {

class CoinScene : public ::testing::Test {
protected:
    void SetUp() override {
        game.Boot();
        auto& scene = game.Scene();
        spawner = &scene.Resolve<CoinSpawner>();
        balance = &scene.Resolve<BalanceEconomy>();
        bus = &scene.Resolve<platform::SignalBus>();
        currencies = &scene.Resolve<StorageData::CurrencyProgressCont>();
        island = &scene.Resolve<IslandData>();
        _connections += bus->Subscribe<Signals::SignalCollectedCurrency>(
            [this](const Signals::SignalCollectedCurrency& s) { collected.push_back(s.Value); });
        hero = &game.Engine().ActiveScene()->CreateObject("TestHeroPoint");
    }

    double coinBalance() { return currencies->General().Value(); }

    // A ground cell a little above the ground, as far from the hero's start as the island
    // allows, so that the hero's own coin sensor stays out of the test's way.
    platform::Vector3 startPoint() {
        platform::Vector2Int heroStart{0, 0};
        for (const auto& mark : island->OthersMarks)
            if (mark.Tag == MarkOtherTag::HeroStartPosition) heroStart = mark.Position;
        platform::Vector2Int best = heroStart;
        int bestDistance = -1;
        for (const auto& mark : island->GroundMarks) {
            const platform::Vector2Int d = mark.Position - heroStart;
            if (d.x * d.x + d.y * d.y > bestDistance) {
                bestDistance = d.x * d.x + d.y * d.y;
                best = mark.Position;
            }
        }
        return {static_cast<float>(best.x), 1.0f, static_cast<float>(best.y)};
    }

    std::vector<Coin*> running() {
        std::vector<Coin*> out;
        for (Coin* c : spawner->Coins())
            if (c->IsRun()) out.push_back(c);
        return out;
    }

    // What the hero's coin sensor sends when it touches the coin's pick-up trigger.
    void touch(Coin& coin) {
        platform::SceneObject* pickUp = coin.Object().FindChild("PickUp");
        bus->Fire(Signals::SignalHeroCollectCoin(pickUp, &hero->GetTransform()));
    }

    // Horizontal launch angle of a coin in degrees (0 along +x, turning toward +z... as
    // the engine's yaw turns +x).
    static float launchYaw(Coin& coin) {
        const platform::Vector3 v = coin.GetComponent<platform::RigidBody>()->Velocity();
        return std::atan2(-v.z, v.x) * platform::math::Rad2Deg;
    }

    ov_test::GameHarness game;
    CoinSpawner* spawner = nullptr;
    const BalanceEconomy* balance = nullptr;
    platform::SignalBus* bus = nullptr;
    StorageData::CurrencyProgressCont* currencies = nullptr;
    const IslandData* island = nullptr;
    platform::SceneObject* hero = nullptr;
    std::vector<double> collected;

private:
    platform::Connections _connections;
};

}  // namespace Ostrivale::Game::Testing
