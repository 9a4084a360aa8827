/*
 * Throws coins onto the island from a fixed pool and shares a sum of money among them. Spawn
 * signals arrive as a circle of coins or a single coin in a direction; both become a list of
 * throws that launch carries out. The number of throws is capped by the idle coins, while the
 * total stays the same, so fewer coins each carry more. With no throw to make, the sum goes
 * straight into the balance.
 */
#include "game/coins/coin_spawner.h"

#include "game/coins/coin.h"
#include "game/coins/coin_amount.h"
#include "game/settings/game_enums.h"
#include "game/signals/project_signals.h"
#include "game/signals/scene_signals.h"
#include "game/world/layers.h"
#include "platform/physics/physics_world.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/runtime/random.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "wexmoorly/utils/scene_container_manager.h"

#include <algorithm>

namespace Ostrivale::Game {

using namespace Signals;

namespace {
constexpr float DirectionYawSpread = 30.0f;   // degrees either side
// A random -1 to 1 is added at each directed throw, giving 2 to 4.
constexpr float DirectionForce = 3.0f;
constexpr float RingForce = 1.9f;
// Largest deviation from RingForce, so circle throws range from 1.7 to 2.1.
constexpr float RingForceSpread = 0.2f;

// Turns a vector about the vertical axis; its height component and its length stay as they were.
platform::Vector3 yawed(const platform::Vector3& v, float yawDegrees) {
    return platform::math::FromEuler({0.0f, yawDegrees, 0.0f}) * v;
}
}  // namespace

CoinSpawner::CoinSpawner(const CoinSpawnerSettings& coinSpawnerSettings, platform::SignalBus& signalBus,
                         StorageData::CurrencyProgressCont& currencyProgressCont, const BalanceEconomy& balanceEconomy,
                         StorageData::IslandProgress& islandProgress, platform::Engine& engine,
                         platform::RandomSource& random, platform::PhysicsWorld& physics)
    : _coinSpawnerSettings(coinSpawnerSettings),
      _signalBus(signalBus),
      _currencyProgressCont(currencyProgressCont),
      _balanceEconomy(balanceEconomy),
      _islandProgress(islandProgress),
      _engine(engine),
      _random(random),
      _physics(physics) {}

void CoinSpawner::Initialize() {
    platform::SceneObject& container = Wexmoorly::Utils::SceneContainerManager::Instance(_engine).GetContainer("Coins").Object();
    // Fill the pool before subscribing: the spawn handlers count idle coins, and an unfilled pool
    // would turn a spawn into a direct payment.
    _coinPool.Fill(_engine, _coinSpawnerSettings.CoinTemplate.Name, container, PoolSize);
    // Thrown from one point, coins would burst apart if they pushed one another; and a
    // coin underfoot must not trip the hero.
    _physics.SetLayersCollide(Layers::CoinBody, Layers::CoinBody, false);
    _physics.SetLayersCollide(Layers::CoinBody, Layers::Hero, false);
    // The pick-up triggers are found by the hero's sensor query alone; as collision pairs
    // they would touch the ground's triangles every step and never rest (200 coins lying
    // out on the largest island: 15 ms a frame, against 1.8 ms without those pairs).
    for (int layer = 0; layer < platform::LayerCount; ++layer) _physics.SetLayersCollide(Layers::Coin, layer, false);

    _connections += _signalBus.Subscribe<SignalRequestToSpawnCoinCircle>(
        [this](const SignalRequestToSpawnCoinCircle& s) { SpawnCoinCircle(s.WorldPosition, s.Value); });
    _connections += _signalBus.Subscribe<SignalRequestToSpawnCoinsInDirection>([this](const SignalRequestToSpawnCoinsInDirection& s) {
        // A yaw of up to 30 degrees to either side keeps repeated throws in one direction from
        // landing on the same spot.
        const float yaw = _random.Range(-1.0f, 1.0f) * DirectionYawSpread;
        const float force = DirectionForce + _random.Range(-1.0f, 1.0f);
        SpawnCoins(s.WorldPosition, yawed(s.Direction, yaw), 1, s.Value, force);
    });
}

void CoinSpawner::SpawnCoinCircle(const platform::Vector3& position, double totalValue) {
    // The coin count is worked out from the value and the average reward; the full value is passed
    // on beside it, so rounding or capping the count doesn't change what is paid.
    SpawnCoinsCircleWithAmount(position, Coins::CoinAmountForValue(totalValue, _balanceEconomy.GetAvgRewardForGem()),
                               totalValue);
}

void CoinSpawner::SpawnCoinsCircleWithAmount(const platform::Vector3& position, int amount, double totalValue) {
    // Capped here so that the angles are spread over the coins that really fly: 8 wanted with 4
    // idle gives steps of 90 degrees, a full ring, not half of one.
    const int n = std::min(amount, IdleCount());
    std::vector<Throw> throws;
    // Guards the division below; with no idle coin the list stays empty and launch credits the
    // sum.
    if (n > 0) {
        const float step = 360.0f / static_cast<float>(n);
        float angle = 0.0f;
        for (int i = 0; i < n; ++i) {
            throws.push_back({yawed(platform::math::Right, angle), RingForce + _random.Range(-1.0f, 1.0f) * RingForceSpread});
            angle += step;
        }
    }
    launch(position, throws, totalValue);
}

void CoinSpawner::SpawnCoins(const platform::Vector3& position, const platform::Vector3& direction, int amount,
                             double totalValue, float force) {
    const int n = std::min(amount, IdleCount());
    // The max keeps a negative amount from turning into a huge size in the unsigned cast; it gives
    // an empty list, which launch handles.
    launch(position, std::vector<Throw>(static_cast<size_t>(std::max(n, 0)), Throw{direction, force}), totalValue);
}

// Expects no more throws than there are idle coins, which both callers ensure through IdleCount,
// because the share is fixed before the coins are taken.
void CoinSpawner::launch(const platform::Vector3& position, const std::vector<Throw>& throws, double totalValue) {
    if (throws.empty()) {
        creditDirectly(totalValue);
        return;
    }
    // A value of 100 over 5 throws puts 20 on each coin. The empty list has already returned, so
    // this never divides by zero.
    const double share = totalValue / static_cast<double>(throws.size());
    for (const Throw& t : throws) {
        // Position and share are set inside the take, so the coin has both before Launch is called
        // on it.
        Coin* coin = _coinPool.TakeComponent<Coin>([&](platform::SceneObject& o) {
            if (Coin* c = o.GetComponent<Coin>()) c->Prepare(position, share);
        });
        if (coin) coin->Launch(t.direction, t.force);
    }
}

void CoinSpawner::creditDirectly(double value) {
    // Written as a negation so that NaN is turned away along with zero and negative values.
    if (!(value > 0.0)) return;
    platform::Log::Info("All {} coins are out on the island; {} paid straight into the balance", PoolSize, value);
    StorageData::CurrencyProgress& general = _currencyProgressCont.General();
    // The balance is raised before the signal fires, so a handler that reads it sees the new sum.
    general.SetValue(general.Value() + value);
    _signalBus.Fire(SignalCollectedCurrency(CurrencyTag::General, value));
}

std::vector<Coin*> CoinSpawner::Coins() const {
    std::vector<Coin*> coins;
    for (platform::SceneObject* o : _coinPool.Objects())
        if (Coin* c = o->GetComponent<Coin>()) coins.push_back(c);
    return coins;
}

int CoinSpawner::IdleCount() const { return static_cast<int>(_coinPool.FreeCount()); }

double CoinSpawner::ValueOnIsland() const {
    double sum = 0.0;
    // Coins() lists the whole pool, idle ones included, so only the running ones may be summed.
    for (Coin* c : Coins())
        if (c->IsRun()) sum += c->Value();
    return sum;
}

}  // namespace Ostrivale::Game
