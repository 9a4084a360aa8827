#pragma once
// Moves the player to the next island when asked: the island index advances (never past
// the last island), the island record starts fresh, and the scene "Game" is reloaded so
// every scene service rebuilds from the new island. Coins, tool levels and booster
// counters live outside the island record and stay.
#include "game/island/island_settings.h"
#include "game/progress/island_current_progress.h"
#include "platform/di/hooks.h"
#include "platform/runtime/engine.h"
#include "platform/signals/connection.h"
#include "platform/signals/signal_bus.h"

namespace Ostrivale::Game {

class IslandManager final : public platform::di::IInitializable {
public:
    static constexpr const char* GameSceneName = "Game";

    IslandManager(const IslandSettingsCollection& islandSettingsCollection, platform::SignalBus& signalBus,
                  StorageData::IslandCurrentProgress& islandCurrentProgress, platform::Engine& engine);

    // Project-container hook: listens for next-island requests for the whole run.
    void Initialize() override;

private:
    void moveNextIsland();
    void loadNextGame();
    void setNextIsland();

    const IslandSettingsCollection& _islandSettingsCollection;
    platform::SignalBus& _signalBus;
    StorageData::IslandCurrentProgress& _islandCurrentProgress;
    platform::Engine& _engine;
    platform::Connection _nextIslandRequest;
};

}  // namespace Ostrivale::Game
