#pragma once
// Runs the timers of the launched boosters, says whether one of a kind is running and
// counts launches in the saved booster data.
#include "game/progress/stored_booster_data.h"
#include "game/settings/booster_settings.h"
#include "platform/di/container.h"
#include "platform/signals/signal_bus.h"

namespace Ostrivale::Game::Boosters {

// Launch requests and the timers are completed with the boosters.
class BoosterManager final : public platform::di::IInitializable, public platform::di::ITickable {
public:
    BoosterManager(platform::SignalBus& signalBus, const BoosterConfigCollection& boosterConfigCollection,
                   StorageData::StoredBoosterData& storedBoosterData)
        : _signalBus(signalBus), _boosterConfigCollection(boosterConfigCollection), _storedBoosterData(storedBoosterData) {}

    void Initialize() override {}
    void Tick() override {}

private:
    platform::SignalBus& _signalBus;
    const BoosterConfigCollection& _boosterConfigCollection;
    StorageData::StoredBoosterData& _storedBoosterData;
};

// Answers how a booster may be had (for free, for a reward video); completed with the
// booster pop-ups.
class BoosterAccessManager final {
public:
    explicit BoosterAccessManager(StorageData::StoredBoosterData& storedBoosterData) : _storedBoosterData(storedBoosterData) {}

private:
    StorageData::StoredBoosterData& _storedBoosterData;
};

}  // namespace Ostrivale::Game::Boosters
