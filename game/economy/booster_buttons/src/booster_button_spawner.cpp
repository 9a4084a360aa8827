/*
 * Decides when, where and which booster button is buried. Timers push booster kinds into a queue,
 * the gem box event collects candidate cells, and Tick brings the two together once the spawn
 * clock allows it and nothing is under ground. A kind stays at the head of the queue while its
 * button is buried and leaves when digging starts, so a withdrawn button leaves its kind in line
 * for another try. Initialize must run before the first Tick, as it builds the timers and pools
 * and subscribes to the event.
 */
#include "game/boosters/booster_button_spawner.h"

#include "game/hero/hero_facade.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/scene/scene_object.h"
#include "wexmoorly/utils/scene_container_manager.h"

#include <algorithm>
#include <cmath>

namespace Ostrivale::Game::Boosters {

// A delay of 0 counts as already expired. Otherwise the first Tick would find it elapsed and offer
// the kind at once instead of after one full frequency.
BoosterButtonSpawner::BoosterSpawnTimer::BoosterSpawnTimer(const BoosterConfig& boosterConfig)
    : _boosterConfig(boosterConfig),
      _startDelayExpired(boosterConfig.StartOfferDelayInSecond <= std::numeric_limits<float>::denorm_min()) {}

// With a delay of 10 and a frequency of 60, the first offer comes at 10 seconds; queuing it resets
// the clock, and the next comes 60 seconds later. NeedToSpawn stays set until Reset, so a request
// that cannot be queued yet is not lost.
void BoosterButtonSpawner::BoosterSpawnTimer::Tick(float dt) {
    _currentTime += dt;
    if (!_startDelayExpired) {
        if (_currentTime < _boosterConfig.StartOfferDelayInSecond) return;
        _startDelayExpired = true;
        NeedToSpawn = true;
    }
    if (_currentTime >= _boosterConfig.OfferFrequencyInSecond) NeedToSpawn = true;
}

// The expired flag is left alone, so the start delay counts only once.
void BoosterButtonSpawner::BoosterSpawnTimer::Reset() {
    _currentTime = 0.0f;
    NeedToSpawn = false;
}

BoosterButtonSpawner::BoosterButtonSpawner(const BoosterConfigCollection& boosterConfigCollection,
                                           platform::SignalBus& signalBus,
                                           Wexmoorly::Interfaces::ICurrent<HeroFacade>& currentHero,
                                           GemBoxManager& gemBoxManager, TreasurePositionManager& treasurePositionManager,
                                           platform::Engine& engine)
    : _boosterConfigCollection(boosterConfigCollection),
      _signalBus(signalBus),
      _currentHero(currentHero),
      _gemBoxManager(gemBoxManager),
      _treasurePositionManager(treasurePositionManager),
      _engine(engine) {}

void BoosterButtonSpawner::Initialize() {
    _boosterConfigs = _boosterConfigCollection.GetCopyOfBoosterConfigList();
    // A timer keeps a reference to its config, so it is bound to the one the collection returns
    // for the tag; that config must outlive the spawner.
    for (const BoosterConfig* config : _boosterConfigs)
        if (config->Allowed)
            if (const BoosterConfig* own = _boosterConfigCollection.GetBoosterConfig(config->Tag)) _spawnTimers.emplace_back(*own);

    platform::SceneObject& container =
        Wexmoorly::Utils::SceneContainerManager::Instance(_engine).GetContainer("BoosterButtonCont").Object();
    for (const BoosterConfig* config : _boosterConfigs) {
        if (!config->Allowed) continue;
        auto pool = std::make_unique<platform::ObjectPool>();
        pool->Fill(_engine, config->BoosterButtonTemplate.Name, container, ButtonsPerKind);
        // Each button gets its signal bus and hero source here, before bury can hand it out.
        for (platform::SceneObject* object : pool->Objects())
            if (auto* button = object->GetComponent<BoosterButton>()) button->Initialize(_signalBus, _currentHero);
        _boosterButtonPool[config->Tag] = std::move(pool);
    }

    // Read once, so the treasure cells must be known by the time this runs; cells added later are
    // not filtered out.
    _treasurePosList = _treasurePositionManager.TreasureCells();
    _connections += _gemBoxManager.OnHeroStartedToDigGemBox.Subscribe(
        [this](platform::Vector2Int cell) { onHeroStartedToDigGemBox(cell); });
}

void BoosterButtonSpawner::onHeroStartedToDigGemBox(platform::Vector2Int cell) {
    // Cells that hold a treasure are refused, so a button does not end up in the same place. The
    // rest wait for the next Tick.
    if (std::find(_treasurePosList.begin(), _treasurePosList.end(), cell) == _treasurePosList.end()) _posToSpawn.push_back(cell);
}

void BoosterButtonSpawner::Tick() {
    const float dt = _engine.GetTime().deltaTime;
    // Must come before dropStartedButtons, which uses the entries without checking for null.
    std::erase_if(_underGroundButtons, [](const platform::Weak<BoosterButton>& b) { return b.Expired(); });

    // The clock stands still while a button is buried and restarts when the last one goes.
    const int buried = UnderGroundAmount();
    // The clock starts at the largest float, and adding a frame's time to that leaves it
    // unchanged, so it stays past any spawn frequency until the first reset.
    if (_prevUnderGroundButtonAmount > 0 && buried == 0) _spawnTimer = 0.0f;
    else if (buried == 0) _spawnTimer += dt;
    _prevUnderGroundButtonAmount = buried;

    // Offers come first, so a kind queued in this Tick can be buried in the same one.
    tickOffers(dt);
    withdrawPassedButtons();
    dropStartedButtons();
    if (!_posToSpawn.empty() && !_boosterQueue.empty() && _spawnTimer >= _boosterConfigCollection.SpawnFrequencyInSecond() &&
        UnderGroundAmount() == 0)
        bury();
    // Cells are dropped whether used or not, so a button goes only under a box reached since the
    // previous Tick, not one left behind.
    _posToSpawn.clear();
}

void BoosterButtonSpawner::tickOffers(float dt) {
    for (BoosterSpawnTimer& timer : _spawnTimers) {
        timer.Tick(dt);
        if (!timer.NeedToSpawn) continue;
        // A kind still queued keeps its request and its clock, and is queued again as soon as it leaves.
        if (std::find(_boosterQueue.begin(), _boosterQueue.end(), timer.GetBoosterTag()) != _boosterQueue.end()) continue;
        _boosterQueue.push_back(timer.GetBoosterTag());
        timer.Reset();
    }
}

void BoosterButtonSpawner::withdrawPassedButtons() {
    HeroFacade* hero = _currentHero.Current();
    if (!hero) return;
    const platform::Vector3 h = hero->GetTransform().Position();
    for (auto it = _spawnedBoosterButtons.begin(); it != _spawnedBoosterButtons.end();) {
        BoosterButton* button = it->second.Get();
        // Once digging has begun a button is no longer withdrawn, however far the hero walks.
        if (!button || button->CurrentState() != BoosterButton::State::UnderGround) {
            ++it;
            continue;
        }
        const platform::Vector3 b = button->GetTransform().Position();
        if (std::hypot(h.x - b.x, h.z - b.z) <= WithdrawDistance) {
            ++it;
            continue;
        }
        // The queue is not touched: the kind was never taken off it, so it can be buried again at
        // a later box.
        button->Revoke();
        std::erase_if(_underGroundButtons, [button](const platform::Weak<BoosterButton>& u) { return u.Get() == button; });
        it = _spawnedBoosterButtons.erase(it);
    }
}

void BoosterButtonSpawner::dropStartedButtons() {
    for (auto it = _underGroundButtons.begin(); it != _underGroundButtons.end();) {
        BoosterButton* button = it->Get();
        if (button->CurrentState() == BoosterButton::State::UnderGround) {
            ++it;
            continue;
        }
        // Only a button whose digging began uses up its place in the queue. One found back in the
        // pool just leaves this list.
        if (button->CurrentState() != BoosterButton::State::InPool) {
            const auto queued = std::find(_boosterQueue.begin(), _boosterQueue.end(), button->GetBoosterTag());
            if (queued != _boosterQueue.end()) _boosterQueue.erase(queued);
        }
        it = _underGroundButtons.erase(it);
    }
}

// Needs a non-empty queue and at least one collected cell, both checked by Tick, because it reads
// the front of each.
void BoosterButtonSpawner::bury() {
    const BoosterTag tag = _boosterQueue.front();   // it stays queued until digging starts
    HeroFacade* hero = _currentHero.Current();
    const auto pool = _boosterButtonPool.find(tag);
    BoosterButton* button = nullptr;
    if (pool != _boosterButtonPool.end())
        for (platform::SceneObject* object : pool->second->Objects())
            if (auto* b = object->GetComponent<BoosterButton>(); b && b->CurrentState() == BoosterButton::State::InPool) {
                button = b;
                break;
            }
    // With no free button nothing is buried and the queue stays as it is, so the same kind is
    // tried at the next box.
    if (!button) {
        platform::Log::Error("ERROR#88fdljkfsdd879dd");
        return;
    }
    if (!hero) return;
    const platform::Vector3 h = hero->GetTransform().Position();
    platform::Vector3 forward = hero->GetTransform().Forward();
    forward.y = 0.0f;
    const float length = std::hypot(forward.x, forward.z);
    // A hero facing straight up or down has no horizontal direction; forward then stays zero and
    // the target is the hero's own spot.
    if (length > 0.0f) forward = forward * (1.0f / length);
    const platform::Vector3 target{h.x + forward.x, 0.0f, h.z + forward.z};
    platform::Vector2Int cell = _posToSpawn.front();
    float best = std::numeric_limits<float>::max();
    // Picks the cell nearest to a point one unit ahead of the hero. For a hero at x 4, z 7 facing
    // +z the target is (4, 8): cell (4, 8) scores 0 and beats (5, 7), which scores 2. Squared
    // distances are enough for comparing, and a tie keeps the cell reported first.
    for (const platform::Vector2Int& c : _posToSpawn) {
        const float dx = static_cast<float>(c.x) - target.x;
        const float dz = static_cast<float>(c.y) - target.z;
        const float d = dx * dx + dz * dz;
        if (d < best) {
            best = d;
            cell = c;
        }
    }
    // The cell's y is the world's z; the world height comes from BurialDepth.
    button->Spawn(platform::Vector3{static_cast<float>(cell.x), BurialDepth, static_cast<float>(cell.y)});
    _spawnedBoosterButtons.emplace_back(cell, platform::Weak<BoosterButton>(button));
    _underGroundButtons.emplace_back(button);
}

std::vector<std::pair<platform::Vector2Int, BoosterButton*>> BoosterButtonSpawner::SpawnedButtons() const {
    std::vector<std::pair<platform::Vector2Int, BoosterButton*>> out;
    // Entries whose button no longer exists are skipped.
    for (const auto& [cell, button] : _spawnedBoosterButtons)
        if (BoosterButton* b = button.Get()) out.emplace_back(cell, b);
    return out;
}

std::vector<BoosterButton*> BoosterButtonSpawner::Pool(BoosterTag tag) const {
    std::vector<BoosterButton*> out;
    const auto pool = _boosterButtonPool.find(tag);
    // A kind that was not allowed at Initialize has no pool and gives an empty list.
    if (pool == _boosterButtonPool.end()) return out;
    for (platform::SceneObject* object : pool->second->Objects())
        if (auto* b = object->GetComponent<BoosterButton>()) out.push_back(b);
    return out;
}

}  // namespace Ostrivale::Game::Boosters
