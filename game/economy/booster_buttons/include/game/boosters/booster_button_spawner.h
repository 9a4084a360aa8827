#pragma once
// Offers each allowed booster kind on its own timer, queues the offered kinds and buries
// the first as a button under a gem box the hero reaches; withdraws a button the hero
// walks past before digging at it.
#include "game/boosters/booster_button.h"
#include "game/boosters/gem_box_manager.h"
#include "game/settings/booster_settings.h"
#include "game/treasures/treasure_position_manager.h"
#include "platform/di/hooks.h"
#include "platform/pool/object_pool.h"
#include "platform/signals/connection.h"
#include "platform/signals/signal_bus.h"
#include "wexmoorly/interfaces/current.h"

#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <vector>

namespace platform {
class Engine;
}

namespace Ostrivale::Game {
class HeroFacade;
}

namespace Ostrivale::Game::Boosters {

class BoosterButtonSpawner final : public platform::di::IInitializable, public platform::di::ITickable {
public:
    static constexpr int ButtonsPerKind = 10;
    static constexpr float WithdrawDistance = 1.2f;
    static constexpr float BurialDepth = -0.6f;

    // One kind's offers: first at its start delay (or its frequency when the delay is 0),
    // then every frequency after it entered the queue.
    class BoosterSpawnTimer {
    public:
        explicit BoosterSpawnTimer(const BoosterConfig& boosterConfig);
        void Tick(float dt);
        void Reset();
        BoosterTag GetBoosterTag() const { return _boosterConfig.Tag; }
        bool NeedToSpawn = false;
        float CurrentTime() const { return _currentTime; }

    private:
        const BoosterConfig& _boosterConfig;
        float _currentTime = 0.0f;
        bool _startDelayExpired = false;
    };

    BoosterButtonSpawner(const BoosterConfigCollection& boosterConfigCollection, platform::SignalBus& signalBus,
                         Wexmoorly::Interfaces::ICurrent<HeroFacade>& currentHero, GemBoxManager& gemBoxManager,
                         TreasurePositionManager& treasurePositionManager, platform::Engine& engine);

    void Initialize() override;
    void Tick() override;

    // What the queue holds, first first; the buttons buried now, by cell.
    std::vector<BoosterTag> Queue() const { return {_boosterQueue.begin(), _boosterQueue.end()}; }
    std::vector<std::pair<platform::Vector2Int, BoosterButton*>> SpawnedButtons() const;
    std::vector<BoosterButton*> Pool(BoosterTag tag) const;
    int UnderGroundAmount() const { return static_cast<int>(_underGroundButtons.size()); }
    float SpawnTimer() const { return _spawnTimer; }

private:
    void onHeroStartedToDigGemBox(platform::Vector2Int cell);
    void tickOffers(float dt);
    void withdrawPassedButtons();
    void dropStartedButtons();
    void bury();

    const BoosterConfigCollection& _boosterConfigCollection;
    platform::SignalBus& _signalBus;
    Wexmoorly::Interfaces::ICurrent<HeroFacade>& _currentHero;
    GemBoxManager& _gemBoxManager;
    TreasurePositionManager& _treasurePositionManager;
    platform::Engine& _engine;

    std::vector<const BoosterConfig*> _boosterConfigs;
    std::vector<BoosterSpawnTimer> _spawnTimers;
    std::map<BoosterTag, std::unique_ptr<platform::ObjectPool>> _boosterButtonPool;
    std::deque<BoosterTag> _boosterQueue;
    std::vector<std::pair<platform::Vector2Int, platform::Weak<BoosterButton>>> _spawnedBoosterButtons;
    std::vector<platform::Weak<BoosterButton>> _underGroundButtons;
    std::vector<platform::Vector2Int> _treasurePosList;
    std::vector<platform::Vector2Int> _posToSpawn;
    // No waiting before the first burial.
    float _spawnTimer = std::numeric_limits<float>::max();
    int _prevUnderGroundButtonAmount = 0;
    platform::Connections _connections;
};

}  // namespace Ostrivale::Game::Boosters
