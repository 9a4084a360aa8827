/*
 * Keeps one running booster per kind in a list and moves each through request, countdown and
 * removal. Initialize subscribes to launch requests, so a request fired before it goes unheard. A
 * request either rewinds the booster already listed or adds a new one with its configured time,
 * and Tick later drops it once its clock has run out. Both adding and dropping raise the list
 * event, while a rewind raises nothing.
 */
#include "game/boosters/booster_manager.h"

#include "game/signals/project_signals.h"
#include "game/signals/scene_signals.h"
#include "platform/runtime/engine.h"

#include <algorithm>

namespace Ostrivale::Game::Boosters {

BoosterManager::BoosterManager(platform::SignalBus& signalBus, const BoosterConfigCollection& boosterConfigCollection,
                               StorageData::StoredBoosterData& storedBoosterData, const platform::Engine& engine)
    : _signalBus(signalBus),
      _boosterConfigCollection(boosterConfigCollection),
      _storedBoosterData(storedBoosterData),
      _engine(engine) {}

void BoosterManager::Initialize() {
    _connections += _signalBus.Subscribe<RequestToLaunchBoosterSignal>(
        [this](const RequestToLaunchBoosterSignal& signal) { onRequestToLaunchBooster(signal.BoosterTag); });
}

void BoosterManager::Tick() {
    const float dt = _engine.GetTime().deltaTime;
    // Clocks move before the removal below, so a booster that runs out this frame leaves the list
    // in the same frame.
    for (auto& booster : _launchedBoosters) booster->Tick(dt);
    const size_t before = _launchedBoosters.size();
    std::erase_if(_launchedBoosters, [](const auto& booster) { return booster->Finished(); });
    // However many boosters ran out together, listeners get one event, and by then the list no
    // longer holds them.
    if (_launchedBoosters.size() != before) OnLaunchedBoostersListChanged();
}

bool BoosterManager::IsBoosterLaunched(BoosterTag boosterTag) const {
    const Booster* booster = find(boosterTag);
    return booster && !booster->Finished();
}

const IBoosterInfo* BoosterManager::GetBoosterInfo(BoosterTag boosterTag) const { return find(boosterTag); }

Booster* BoosterManager::find(BoosterTag boosterTag) const {
    auto it = std::find_if(_launchedBoosters.begin(), _launchedBoosters.end(),
                           [boosterTag](const auto& booster) { return booster->Tag() == boosterTag; });
    return it == _launchedBoosters.end() ? nullptr : it->get();
}

void BoosterManager::onRequestToLaunchBooster(BoosterTag boosterTag) {
    if (Booster* running = find(boosterTag)) {
        // Only the elapsed time goes back: a 30-second booster at 25 seconds gets 30 more, not 35.
        running->ResetTimer();
        return;
    }
    const BoosterConfig* config = _boosterConfigCollection.GetBoosterConfig(boosterTag);
    if (!config) {
        // Without a running time there is no booster to run; nothing is counted either.
        platform::Log::Error("ERROR#bm7noconfig; booster = {}", static_cast<int>(boosterTag));
        return;
    }
    // The list holds pointers, so its growth does not move boosters that GetBoosterInfo has
    // already handed out.
    _launchedBoosters.push_back(std::make_unique<Booster>(boosterTag, config->TimeInSeconds));
    _storedBoosterData.IncreaseBoosterLaunchCounter(boosterTag);
    _signalBus.Fire(Signals::SignalLaunchedBooster(boosterTag));
    OnLaunchedBoostersListChanged();
}

}  // namespace Ostrivale::Game::Boosters
