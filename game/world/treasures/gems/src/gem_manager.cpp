/*
 * Buries gems in boxes near the hero and lets digging uncover them. Initialize builds the burial
 * lattice, the blinking materials and the pools, then starts the timer that runs frame. While
 * there is a hero, frame runs the spawner pass when due, which fills near boxes and hides the gems
 * of boxes left behind, and then the gem pass, which queues buried gems for dig-out tests and lets
 * popped ones try to fly. Both passes share _spawnedGems, the record of which gems were buried for
 * which cell. Collected gems return as a signal and are added to the island's progress.
 */
#include "game/treasures/gem_manager.h"

#include "game/hero/hero_facade.h"
#include "game/signals/scene_signals.h"
#include "game/treasures/gem_rules.h"
#include "platform/motion/timers.h"
#include "platform/motion/tweens.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/runtime/random.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "wexmoorly/utils/extensions/collections_ext.h"
#include "wexmoorly/utils/scene_container_manager.h"

#include <algorithm>
#include <numeric>

namespace Ostrivale::Game {

namespace {

constexpr const char* ShineProperties[] = {"_Color", "_HColor", "_SColor"};
constexpr const char* SmoothnessProperty = "_SpecularToonSmoothness";

}  // namespace

GemManager::GemManager(Gem::Factory& factory, Wexmoorly::Interfaces::ICurrent<HeroFacade>& currentHero,
                       platform::SignalBus& signalBus, StorageData::IslandProgress& islandProgress,
                       const IslandData& islandData, const Settings::GemSettings& gemSettings,
                       const BalanceEconomy& balanceEconomy, Boosters::IGemBoxContainer& gemBoxContainer,
                       Boosters::BoosterManager& boosterManager, const CommonSettings& commonSettings,
                       platform::Engine& engine, platform::Tweens& tweens, platform::Timers& timers,
                       platform::RandomSource& random)
    : _factory(factory),
      _currentHero(currentHero),
      _signalBus(signalBus),
      _islandProgress(islandProgress),
      _islandData(islandData),
      _gemSettings(gemSettings),
      _balanceEconomy(balanceEconomy),
      _gemBoxContainer(gemBoxContainer),
      _boosterManager(boosterManager),
      _commonSettings(commonSettings),
      _engine(engine),
      _tweens(tweens),
      _timers(timers),
      _random(random) {}

// Members are destroyed in reverse order of declaration: the signal connections and the loop go
// first, then the blink tweens, and only after them the materials and pools they work on.
GemManager::~GemManager() = default;

void GemManager::Initialize() {
    // Needed before createGems, since fillPool makes no pool without the container.
    _gemCont = &Wexmoorly::Utils::SceneContainerManager::Instance(_engine).GetContainer("GemCont").Object();
    calcDeltaPositions();
    createGems();
    _connections += _signalBus.Subscribe<Signals::SignalCollectedGems>([this](const Signals::SignalCollectedGems& s) { onGemsCollected(s); });
    // From the next frame on, every frame: the spawner's pass when it is due, then the gems' pass.
    _loop = _timers.Timer(0.0f, 0.0f, [this] { frame(); });
    // If two marks share a position, the later one counts.
    for (const auto& mark : _islandData.AidMarks) _dicPosToAidIndex[mark.Position] = mark.AidIndex;
}

void GemManager::calcDeltaPositions() {
    _deltaPositions = GemRules::BurialLattice(_commonSettings.GroundDeep);
    _indexDeltaPositions.resize(_deltaPositions.size());
    // Starts as 0, 1, 2 and so on. Burials shuffle these indexes and leave the lattice itself in
    // order.
    std::iota(_indexDeltaPositions.begin(), _indexDeltaPositions.end(), 0);
    if (_deltaPositions.empty())
        platform::Log::Error("ERROR#GemLattice: GroundDeep {} leaves no room for gems in a gem box; none are buried",
                             _commonSettings.GroundDeep);
}

void GemManager::createGems() {
    // Materials for all rows come first, because fillPool makes its gems at once and makeGem picks
    // from them.
    for (const auto& row : _gemSettings.GemDataList) createBlinkMaterials(row);
    for (const auto& row : _gemSettings.GemDataList) fillPool(row.Level);
}

void GemManager::createBlinkMaterials(const Settings::GemSettings::GemData& row) {
    auto& materials = _dicGemLevelToDugOutMaterials[row.Level];
    materials.clear();
    platform::MaterialPtr normal = _factory.Material(row.GemMatDugOutStateNormal);
    platform::MaterialPtr shine = _factory.Material(row.GemMatDugOutStateShine);
    // Without both looks the level's list stays empty, and makeGem then passes on a null dug-out
    // material.
    if (!normal || !shine) return;
    // Gems share these clones instead of owning one each, so the number of running blinks does not
    // grow with the number of gems.
    for (int k = 0; k < DugOutMaterialsPerLevel; ++k) {
        platform::MaterialPtr m = normal->Clone(normal->Name() + " blink " + std::to_string(k));
        platform::Sequence sequence = _tweens.NewSequence();
        // The first tween is appended and the rest are joined to it, so the three colours and the
        // smoothness change together within 0.02 seconds.
        auto toLook = [&](const platform::Material& look, bool append) {
            bool first = true;
            for (const char* property : ShineProperties) {
                platform::Tween t = _tweens.MaterialColor(m, property, look.GetColor(property), 0.02f);
                if (first && append) sequence.Append(t);
                else sequence.Join(t);
                first = false;
            }
            sequence.Join(_tweens.MaterialFloat(m, SmoothnessProperty, look.GetFloat(SmoothnessProperty), 0.02f));
        };
        // One loop takes 0.02 + 0.14 + 0.02 + 0.05 = 0.23 seconds: to the shine, hold, back to
        // normal, rest.
        toLook(*shine, true);
        sequence.AppendInterval(0.14f);
        toLook(*normal, true);
        sequence.AppendInterval(0.05f);
        sequence.SetLoops(-1).SetAutoKill(false).SetEase(platform::Ease::Flash);
        sequence.Pause();
        _blinks.emplace_back(sequence);
        platform::Tween blink = sequence;
        // Starts are half a second apart. As 0.5 is two loops of 0.23 plus 0.04, clone k runs
        // about k × 0.04 seconds behind the first, so the five blink out of step. The delayed
        // start is kept in _blinks too and so ends with the manager.
        _blinks.emplace_back(_tweens.DelayedCall(static_cast<float>(k) * 0.5f, [blink]() mutable { blink.Play(); }));
        materials.push_back(std::move(m));
    }
}

void GemManager::fillPool(int level) {
    auto it = std::find_if(_gemPool.begin(), _gemPool.end(), [level](const auto& p) { return p.first == level; });
    // A repeated settings row must not add a second pool, as lookups stop at the first one of a
    // level.
    if (it != _gemPool.end()) return;
    platform::SceneObject* container = _gemCont.Get();
    if (!container) return;
    auto pool = std::make_unique<platform::ObjectPool>();
    // A failed fill leaves the level without a pool; requests for it then go to the fallback in
    // getGemsFromPool, if another pool exists.
    if (!pool->Fill(_engine, _factory.TemplateName(), *container, FirstGemsPerLevel, platform::PoolGrowth::OnDemand))
        return;
    for (platform::SceneObject* object : pool->Objects())
        if (Gem* gem = object->GetComponent<Gem>()) makeGem(*gem, level);
    _gemPool.emplace_back(level, std::move(pool));
}

bool GemManager::makeGem(Gem& gem, int level) {
    const auto& materials = _dicGemLevelToDugOutMaterials[level];
    platform::MaterialPtr material;
    if (!materials.empty())
        material = materials[static_cast<size_t>(_random.Range(0, static_cast<int>(materials.size())))];
    return _factory.Create(gem, level, GemSize, material);
}

std::vector<Gem*> GemManager::getGemsFromPool(int level, int amount) {
    std::vector<Gem*> gems;
    // The check for no pools also protects std::prev below, which needs at least one element.
    if (_gemPool.empty() || amount <= 0) return gems;
    auto it = std::find_if(_gemPool.begin(), _gemPool.end(), [level](const auto& p) { return p.first == level; });
    if (it == _gemPool.end()) {
        platform::Log::Error("ERROR#dsf88sdkksl9999dkm");
        it = std::prev(_gemPool.end());
    }
    // After the fallback this differs from the requested level. Grown gems take the level of the
    // pool they will stay in, not that of the request.
    const int poolLevel = it->first;
    // A gem the pool grew for this request is made now, while it is still inactive.
    auto configure = [this, poolLevel](platform::SceneObject& object) {
        Gem* gem = object.GetComponent<Gem>();
        if (gem && !gem->IsMade()) makeGem(*gem, poolLevel);
    };
    for (platform::SceneObject* object : it->second->Take(amount, configure)) {
        Gem* gem = object->GetComponent<Gem>();
        // A gem that could not be made has no level or looks to show. It goes back to the pool,
        // and the caller gets fewer gems than it asked for.
        if (gem && gem->IsMade()) gems.push_back(gem);
        else it->second->Return(*object);
    }
    return gems;
}

std::pair<int, int> GemManager::CalcGemLevelAndAmount() {
    // While this booster runs, a box gets level 0 gems, one for each lattice point, and nothing is
    // drawn at random.
    if (_boosterManager.IsBoosterLaunched(Boosters::BoosterTag::GemRush)) return {0, static_cast<int>(_deltaPositions.size())};
    // Gives 6, 7 or 8: the upper bound is left out, as the index pick in makeGem also relies on.
    const int amount = _random.Range(6, 9);
    HeroFacade* hero = _currentHero.Current();
    const int part = hero ? hero->CurrentAidIndex() : 0;
    const float r = _random.Value();
    const int level = GemRules::RollGemLevel(_balanceEconomy.GetGemsAmount(part, 0), _balanceEconomy.GetGemsAmount(part, 1),
                                             _balanceEconomy.GetGemsAmount(part, 2), r);
    return {level, amount};
}

// The pointer leads into _spawnedGems and holds only until the next push or erase there.
GemManager::SpawnedCell* GemManager::findSpawned(Cell cell) {
    for (auto& spawned : _spawnedGems)
        if (spawned.cell == cell) return &spawned;
    return nullptr;
}

void GemManager::RunSpawnerTick() {
    HeroFacade* hero = _currentHero.Current();
    if (!hero) return;
    // Drawn once per pass, so boxes filled in the same pass share one level and amount.
    const auto [level, amount] = CalcGemLevelAndAmount();
    const platform::Vector3 heroPosition = hero->Position();
    for (const Cell& cell : _gemBoxContainer.GemBoxPositions()) {
        const platform::Vector3 box(static_cast<float>(cell.x), 0.0f, static_cast<float>(cell.y));
        const platform::Vector3 d = heroPosition - box;
        // Height counts here, with the box at 0: a hero 1.6 aside and 1.2 up gives 2.56 + 1.44 =
        // 4, which is no longer near.
        const bool near = d.x * d.x + d.y * d.y + d.z * d.z < BuryDistance * BuryDistance;
        SpawnedCell* spawned = findSpawned(cell);
        if (near) {
            // A cell on record is not filled again, even if its gems have been collected; the
            // record has to be dropped first.
            if (!spawned) tryToSpawnGems(level, amount, cell, box);
        } else if (spawned && _gemBoxContainer.IsGemInPos(cell)) {
            hideGems(cell);
        }
    }
}

void GemManager::tryToSpawnGems(int level, int amount, Cell cell, const platform::Vector3& boxWorldPoint) {
    if (_deltaPositions.empty()) return;   // logged once, when the lattice was built
    // Every gem needs a lattice point of its own.
    amount = std::min(amount, static_cast<int>(_deltaPositions.size()));
    std::vector<Gem*> gems = getGemsFromPool(level, amount);
    if (gems.empty()) {
        // One retry after freeing far cells. This may erase from _spawnedGems, so it has to happen
        // before the reference to the new entry is taken.
        releaseForgottenGems();
        gems = getGemsFromPool(level, amount);
        if (gems.empty()) return;
    }
    // Recorded only once there are gems. A box that got none leaves no record, and the next pass
    // tries it again.
    _spawnedGems.push_back({cell, {}});
    SpawnedCell& spawned = _spawnedGems.back();
    // Taking the first entries of a shuffled index list gives random points with no point used
    // twice.
    Wexmoorly::Utils::Extensions::CollectionsExt::Shuffle(_indexDeltaPositions, _random);
    for (size_t i = 0; i < gems.size(); ++i) {
        const platform::Vector3 offset = _deltaPositions[static_cast<size_t>(_indexDeltaPositions[i])];
        spawned.gems.emplace_back(gems[i]);
        // For cell (3, 7) the gem goes to (3, -0.5, 7) plus its offset, as Cell.y is the world's
        // z.
        gems[i]->Activate(boxWorldPoint + offset + platform::Vector3(0.0f, -0.5f, 0.0f));
    }
}

void GemManager::hideGems(Cell cell) {
    auto it = std::find_if(_spawnedGems.begin(), _spawnedGems.end(), [cell](const SpawnedCell& s) { return s.cell == cell; });
    if (it == _spawnedGems.end()) return;
    for (const auto& weak : it->gems)
        if (Gem* gem = weak.Get()) gem->HideInPool();
    _spawnedGems.erase(it);
}

void GemManager::releaseForgottenGems() {
    HeroFacade* hero = _currentHero.Current();
    if (!hero) return;
    const platform::Vector3 heroPosition = hero->Position();
    std::erase_if(_spawnedGems, [&](const SpawnedCell& spawned) {
        // The first gem stands in for the whole cell when the distance is measured.
        Gem* first = spawned.gems.empty() ? nullptr : spawned.gems.front().Get();
        if (!first) return false;
        const platform::Vector3 d = heroPosition - first->GetTransform().Position();
        // At exactly 6 units the cell is kept. The limit is three times the burial distance, so
        // boxes close to the hero do not lose their gems to a new one.
        if (d.x * d.x + d.y * d.y + d.z * d.z <= ReleaseDistance * ReleaseDistance) return false;
        for (const auto& weak : spawned.gems)
            if (Gem* gem = weak.Get()) gem->HideInPool();
        return true;
    });
}

void GemManager::RunGemsFrame(float deltaTime) {
    HeroFacade* hero = _currentHero.Current();
    if (!hero) return;
    const bool digging = hero->CurrentState() == HeroState::Digging;
    const platform::Vector3 heroPosition = hero->Position();
    for (const SpawnedCell& spawned : _spawnedGems)
        for (const auto& weak : spawned.gems) {
            Gem* gem = weak.Get();
            if (!gem) continue;
            if (gem->State() == Gem::GemState::UnderGround) {
                // Buried gems join the queue only while the hero digs and is less than 1 unit away
                // on the flat. _queued keeps a waiting gem from being added again in every frame.
                if (digging && !_queued.contains(gem) &&
                    GemRules::HorizontalDistance(heroPosition, gem->GetTransform().Position()) < DigOutTestRadius) {
                    _queued.insert(gem);
                    _digOutQueue.push_back(weak);
                }
            } else if (gem->State() == Gem::GemState::DynamicPhysics) {
                gem->UpdateForDynamicPhysics();
            }
        }
    // Spreads the raycasts and sensor pulses over frames: at about a hundred tests a second, 40
    // gems queued at once take roughly 0.4 seconds.
    for (int budget = GemRules::DigOutTestsPerFrame(deltaTime); budget > 0 && !_digOutQueue.empty(); --budget) {
        platform::Weak<Gem> weak = _digOutQueue.front();
        _digOutQueue.pop_front();
        Gem* gem = weak.Get();
        if (!gem) continue;
        // Taken off before the test, so a gem that is still covered can queue again in the next
        // frame.
        _queued.erase(gem);
        // The gem may have been hidden while it waited; the method checks the state itself and
        // then does nothing.
        gem->UpdateForUnderGroundState();
    }
}

void GemManager::frame() {
    // The spawner time stands still without a hero, so a pass is usually due as soon as one
    // appears.
    if (!_currentHero.Current()) return;
    const double now = _engine.GetTime().time;
    if (now >= _nextSpawnerTime) {
        RunSpawnerTick();
        // Counted from now, not from the missed due time: a long frame is followed by one pass,
        // not by a burst. With frames of 0.04 seconds, passes come about 0.12 apart.
        _nextSpawnerTime = now + SpawnerPeriod;
    }
    RunGemsFrame(_engine.GetTime().deltaTime);
}

void GemManager::onGemsCollected(const Signals::SignalCollectedGems& signal) {
    _islandProgress.GemProgress().AddGems(signal.Level, signal.Amount);
}

int GemManager::GetSpawnedGemsAmount() const {
    int total = 0;
    // Counts the recorded entries whatever state the gems are in, so collected ones are included
    // until their cell is dropped.
    for (const auto& spawned : _spawnedGems) total += static_cast<int>(spawned.gems.size());
    return total;
}

int GemManager::GetSpawnedGemsAmountOnAid(int aidIndex) const {
    int total = 0;
    for (const auto& spawned : _spawnedGems) {
        auto it = _dicPosToAidIndex.find(spawned.cell);
        // Cells without an aid mark belong to no index and are left out.
        if (it != _dicPosToAidIndex.end() && it->second == aidIndex) total += static_cast<int>(spawned.gems.size());
    }
    return total;
}

// The raw pointers are for immediate use; the manager itself keeps weak handles because the scene
// objects can go away.
std::vector<Gem*> GemManager::SpawnedGemsAt(Cell cell) const {
    std::vector<Gem*> out;
    for (const auto& spawned : _spawnedGems)
        if (spawned.cell == cell)
            for (const auto& weak : spawned.gems)
                if (Gem* gem = weak.Get()) out.push_back(gem);
    return out;
}

const std::vector<platform::MaterialPtr>& GemManager::DugOutMaterials(int level) const {
    // Static, so that the reference returned for an unknown level stays valid after the call.
    static const std::vector<platform::MaterialPtr> none;
    auto it = _dicGemLevelToDugOutMaterials.find(level);
    return it == _dicGemLevelToDugOutMaterials.end() ? none : it->second;
}

size_t GemManager::PoolSize(int level) const {
    for (const auto& [l, pool] : _gemPool)
        if (l == level) return pool->Size();
    return 0;
}

}  // namespace Ostrivale::Game
