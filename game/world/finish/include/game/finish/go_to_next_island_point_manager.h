#pragma once
// Places the island's finish point once the island's gem and artifact targets are met;
// the point asks whether to go on to the next island.
#include "game/balance/balance_economy.h"
#include "game/island/island_data.h"
#include "game/progress/island_progress.h"
#include "game/settings/common_settings.h"
#include "platform/di/hooks.h"
#include "platform/signals/signal_bus.h"

namespace Ostrivale::Game {

// The target check and the point are completed with the finish point.
class GoToNextIslandPointManager final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    GoToNextIslandPointManager(const IslandCommonSettings& islandCommonSettings, const IslandData& islandData,
                               StorageData::IslandProgress& islandProgress, const BalanceEconomy& balanceEconomy,
                               platform::SignalBus& signalBus)
        : _islandCommonSettings(islandCommonSettings),
          _islandData(islandData),
          _islandProgress(islandProgress),
          _balanceEconomy(balanceEconomy),
          _signalBus(signalBus) {}

    void Initialize() override {}
    void Dispose() override {}

private:
    const IslandCommonSettings& _islandCommonSettings;
    const IslandData& _islandData;
    StorageData::IslandProgress& _islandProgress;
    const BalanceEconomy& _balanceEconomy;
    platform::SignalBus& _signalBus;
};

}  // namespace Ostrivale::Game
