#pragma once
// Runs the timers of the launched boosters, says whether one of a kind is running and
// counts launches in the saved booster data. Launches come as RequestToLaunchBoosterSignal
// (buried buttons, the developer console); running boosters are not saved and end with
// the game scene.
#include "game/boosters/booster.h"
#include "game/progress/stored_booster_data.h"
#include "game/settings/booster_settings.h"
#include "platform/di/hooks.h"
#include "platform/signals/event.h"
#include "platform/signals/signal_bus.h"

#include <memory>
#include <vector>

namespace platform {
class Engine;
}

namespace Ostrivale::Game::Boosters {

class BoosterManager final : public platform::di::IInitializable, public platform::di::ITickable {
public:
    // The engine gives the frame's (scaled) time step to the tick hook.
    BoosterManager(platform::SignalBus& signalBus, const BoosterConfigCollection& boosterConfigCollection,
                   StorageData::StoredBoosterData& storedBoosterData, const platform::Engine& engine);

    // Scene initialise hook: listens for launch requests while the scene lives.
    void Initialize() override;
    // Once a frame: advances every clock and drops the boosters that ran out.
    void Tick() override;

    // A booster of the kind is in the list and has time left.
    bool IsBoosterLaunched(BoosterTag boosterTag) const;
    // The first booster of the kind in the list, or null; valid until the next tick.
    const IBoosterInfo* GetBoosterInfo(BoosterTag boosterTag) const;
    // After a new booster joined the list, and after finished ones left it.
    platform::Event<> OnLaunchedBoostersListChanged;

private:
    // A kind already in the list restarts its clock; otherwise the booster starts, is
    // counted and announced.
    void onRequestToLaunchBooster(BoosterTag boosterTag);
    Booster* find(BoosterTag boosterTag) const;

    platform::SignalBus& _signalBus;
    const BoosterConfigCollection& _boosterConfigCollection;
    StorageData::StoredBoosterData& _storedBoosterData;
    const platform::Engine& _engine;
    std::vector<std::unique_ptr<Booster>> _launchedBoosters;
    platform::Connections _connections;
};

// Answers how a booster may be had; every kind is free in this game.
class BoosterAccessManager final {
public:
    enum class AccessType { NotAvailable = 0, ForFree = 1, ForRewardVideo = 2 };

    explicit BoosterAccessManager(StorageData::StoredBoosterData& storedBoosterData) : _storedBoosterData(storedBoosterData) {}
    AccessType GetBoosterAccess(BoosterTag) const { return AccessType::ForFree; }

private:
    [[maybe_unused]] StorageData::StoredBoosterData& _storedBoosterData;
};

}  // namespace Ostrivale::Game::Boosters
