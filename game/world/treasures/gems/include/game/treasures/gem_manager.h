#pragma once
// Buries gems in the gem boxes near the hero, pops out the uncovered ones near a digging
// hero and counts collected gems into the island's gem progress.
#include "game/balance/balance_economy.h"
#include "game/boosters/booster_manager.h"
#include "game/boosters/gem_box_manager.h"
#include "game/island/cell.h"
#include "game/island/island_data.h"
#include "game/progress/island_progress.h"
#include "game/settings/common_settings.h"
#include "game/settings/gem_settings.h"
#include "game/signals/scene_signals.h"
#include "game/treasures/gem.h"
#include "platform/di/hooks.h"
#include "platform/motion/tween.h"
#include "platform/pool/object_pool.h"
#include "platform/scene/weak.h"
#include "platform/signals/connection.h"
#include "platform/signals/signal_bus.h"
#include "wexmoorly/interfaces/current.h"

#include <deque>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace platform {
class Engine;
class RandomSource;
class Timers;
class Tweens;
}  // namespace platform

namespace Ostrivale::Game {

// Both loops, the blink tweens and the pools belong to the manager and end with it.
class GemManager final : public platform::di::IInitializable {
public:
    static constexpr float GemSize = 0.2f;
    static constexpr int FirstGemsPerLevel = 10;
    static constexpr int DugOutMaterialsPerLevel = 5;
    static constexpr float SpawnerPeriod = 0.1f;
    static constexpr float BuryDistance = 2.0f;      // a box closer than this to the hero gets its gems
    static constexpr float ReleaseDistance = 6.0f;   // forgotten cells farther than this give theirs back
    static constexpr float DigOutTestRadius = 1.0f;

    GemManager(Gem::Factory& factory, Wexmoorly::Interfaces::ICurrent<HeroFacade>& currentHero, platform::SignalBus& signalBus,
               StorageData::IslandProgress& islandProgress, const IslandData& islandData,
               const Settings::GemSettings& gemSettings, const BalanceEconomy& balanceEconomy,
               Boosters::IGemBoxContainer& gemBoxContainer, Boosters::BoosterManager& boosterManager,
               const CommonSettings& commonSettings, platform::Engine& engine, platform::Tweens& tweens,
               platform::Timers& timers, platform::RandomSource& random);
    ~GemManager() override;

    void Initialize() override;

    int GetSpawnedGemsAmount() const;
    int GetSpawnedGemsAmountOnAid(int aidIndex) const;

    // What the loops work on, for tests and benches.
    const std::vector<platform::Vector3>& DeltaPositions() const { return _deltaPositions; }
    std::vector<Gem*> SpawnedGemsAt(Cell cell) const;
    const std::vector<platform::MaterialPtr>& DugOutMaterials(int level) const;
    size_t PoolSize(int level) const;
    // One spawner pass and one per-frame pass, as the loop runs them.
    void RunSpawnerTick();
    void RunGemsFrame(float deltaTime);
    // The level and amount the next spawner pass would bury.
    std::pair<int, int> CalcGemLevelAndAmount();

private:
    struct SpawnedCell {
        Cell cell;
        std::vector<platform::Weak<Gem>> gems;
    };

    void calcDeltaPositions();
    void createGems();
    void createBlinkMaterials(const Settings::GemSettings::GemData& row);
    void fillPool(int level);
    bool makeGem(Gem& gem, int level);
    std::vector<Gem*> getGemsFromPool(int level, int amount);
    void tryToSpawnGems(int level, int amount, Cell cell, const platform::Vector3& boxWorldPoint);
    void hideGems(Cell cell);
    void releaseForgottenGems();
    void onGemsCollected(const Signals::SignalCollectedGems& signal);
    void frame();
    SpawnedCell* findSpawned(Cell cell);

    Gem::Factory& _factory;
    Wexmoorly::Interfaces::ICurrent<HeroFacade>& _currentHero;
    platform::SignalBus& _signalBus;
    StorageData::IslandProgress& _islandProgress;
    const IslandData& _islandData;
    const Settings::GemSettings& _gemSettings;
    const BalanceEconomy& _balanceEconomy;
    Boosters::IGemBoxContainer& _gemBoxContainer;
    Boosters::BoosterManager& _boosterManager;
    const CommonSettings& _commonSettings;
    platform::Engine& _engine;
    platform::Tweens& _tweens;
    platform::Timers& _timers;
    platform::RandomSource& _random;

    // Level to its pool, in the order the levels were added.
    std::vector<std::pair<int, std::unique_ptr<platform::ObjectPool>>> _gemPool;
    std::vector<SpawnedCell> _spawnedGems;
    std::vector<platform::Vector3> _deltaPositions;
    std::vector<int> _indexDeltaPositions;
    platform::Weak<platform::SceneObject> _gemCont;
    std::map<int, std::vector<platform::MaterialPtr>> _dicGemLevelToDugOutMaterials;
    std::unordered_map<Cell, int, CellHash> _dicPosToAidIndex;

    // Gems waiting for their dig-out test, oldest first.
    std::deque<platform::Weak<Gem>> _digOutQueue;
    std::unordered_set<const Gem*> _queued;
    double _nextSpawnerTime = 0.0;

    std::vector<platform::OwnedTween> _blinks;
    platform::Connection _loop;
    platform::Connections _connections;
};

}  // namespace Ostrivale::Game
