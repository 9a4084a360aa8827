#pragma once
// Launches pooled coins carrying a value; the hero collects them into the coin balance.
// Two requests: one coin thrown in a direction (stall sales) and a ring of coins thrown out
// around a point (opened chests). The 200 coins are made once, at scene start.
//
// Scene bindings it expects: CoinSpawnerSettings, the scene SignalBus, CurrencyProgressCont,
// BalanceEconomy, IslandProgress, and from the project platform::Engine, platform::RandomSource
// and platform::PhysicsWorld.
#include "game/balance/balance_economy.h"
#include "game/progress/currency_progress.h"
#include "game/progress/island_progress.h"
#include "game/settings/common_settings.h"
#include "platform/di/hooks.h"
#include "platform/math/types.h"
#include "platform/physics/physics_world.h"
#include "platform/runtime/random.h"
#include "platform/pool/object_pool.h"
#include "platform/signals/connection.h"
#include "platform/signals/signal_bus.h"

#include <vector>

namespace platform {
class Engine;
}  // namespace platform

namespace Ostrivale::Game {

class Coin;

class CoinSpawner final : public platform::di::IInitializable {
public:
    static constexpr int PoolSize = 200;

    CoinSpawner(const CoinSpawnerSettings& coinSpawnerSettings, platform::SignalBus& signalBus,
                StorageData::CurrencyProgressCont& currencyProgressCont, const BalanceEconomy& balanceEconomy,
                StorageData::IslandProgress& islandProgress, platform::Engine& engine, platform::RandomSource& random,
                platform::PhysicsWorld& physics);

    void Initialize() override;

    // A ring worth `totalValue`, as many coins as the value is worth (3 to 30).
    void SpawnCoinCircle(const platform::Vector3& position, double totalValue);
    // `amount` coins evenly around `position`, cut to the idle ones, sharing the value.
    void SpawnCoinsCircleWithAmount(const platform::Vector3& position, int amount, double totalValue);
    // `amount` coins thrown along `direction`, cut to the idle ones, sharing the value.
    void SpawnCoins(const platform::Vector3& position, const platform::Vector3& direction, int amount,
                    double totalValue, float force);

    // In pool order.
    std::vector<Coin*> Coins() const;
    int IdleCount() const;
    // What the coins out on the island (flying or being collected) are worth together.
    double ValueOnIsland() const;

private:
    struct Throw {
        platform::Vector3 direction;
        float force;
    };
    // The first idle coins each get one throw and an equal share; none idle: the value is
    // paid straight into the balance.
    void launch(const platform::Vector3& position, const std::vector<Throw>& throws, double totalValue);
    void creditDirectly(double value);

    const CoinSpawnerSettings& _coinSpawnerSettings;
    platform::SignalBus& _signalBus;
    StorageData::CurrencyProgressCont& _currencyProgressCont;
    const BalanceEconomy& _balanceEconomy;
    StorageData::IslandProgress& _islandProgress;
    platform::Engine& _engine;
    platform::RandomSource& _random;
    platform::PhysicsWorld& _physics;
    platform::ObjectPool _coinPool;
    platform::Connections _connections;
};

}  // namespace Ostrivale::Game
