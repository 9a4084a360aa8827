#pragma once
// Places the island's finish point, hidden, and shows it for the rest of the scene once the
// island's targets are met: enough gems ever collected here and enough artifacts dug out.
// The check runs on every change of either record and once three frames after start.
//
// An island without a finish mark (the data validator refuses one) gets no point.
#include "game/balance/balance_economy.h"
#include "game/finish/go_to_next_island_point.h"
#include "game/island/island_data.h"
#include "game/progress/island_progress.h"
#include "game/settings/common_settings.h"
#include "platform/di/hooks.h"
#include "platform/motion/timers.h"
#include "platform/scene/weak.h"
#include "platform/signals/connection.h"
#include "platform/signals/signal_bus.h"

namespace platform {
class Engine;
}

namespace Ostrivale::Game {

class GoToNextIslandPointManager final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    static constexpr int FirstCheckAfterFrames = 3;

    GoToNextIslandPointManager(const IslandCommonSettings& islandCommonSettings, const IslandData& islandData,
                               StorageData::IslandProgress& islandProgress, const BalanceEconomy& balanceEconomy,
                               platform::SignalBus& signalBus, platform::Engine& engine, platform::Timers& timers);

    void Initialize() override;
    void Dispose() override;

    GoToNextIslandPoint* Point() const { return _point.Get(); }

private:
    void check();

    const IslandCommonSettings& _islandCommonSettings;
    const IslandData& _islandData;
    StorageData::IslandProgress& _islandProgress;
    const BalanceEconomy& _balanceEconomy;
    platform::SignalBus& _signalBus;
    platform::Engine& _engine;
    platform::Timers& _timers;
    platform::Weak<GoToNextIslandPoint> _point;
    platform::Connections _connections;
};

}  // namespace Ostrivale::Game
