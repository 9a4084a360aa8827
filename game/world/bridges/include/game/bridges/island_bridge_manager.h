#pragma once
// Places a bridge on every bridge mark of the island, each locked until its island part
// is paid for, and every 0.3 s opens the next bridge for free when the player is stuck: no
// gem box left in the hero's part and fewer than 10 coins.
//
// A bridge mark on a cell without an island-part mark, or leading into part 0 (where the
// hero starts), has no part to open: it is logged and skipped.
#include "game/balance/balance_economy.h"
#include "game/boosters/gem_box_manager.h"
#include "game/bridges/bridge.h"
#include "game/island/cell.h"
#include "game/island/island_data.h"
#include "game/progress/currency_progress.h"
#include "game/progress/island_progress.h"
#include "game/settings/common_settings.h"
#include "platform/di/hooks.h"
#include "platform/motion/timers.h"
#include "platform/signals/connection.h"
#include "platform/signals/signal_bus.h"
#include "wexmoorly/interfaces/current.h"

#include <map>
#include <unordered_map>
#include <optional>

namespace platform {
class Engine;
}

namespace Ostrivale::Game {

class HeroFacade;

class IslandBridgeManager final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    static constexpr float CheckPeriod = 0.3f;
    static constexpr double StuckBelowCoins = 10.0;

    IslandBridgeManager(const IslandCommonSettings& islandCommonSettings, const IslandData& islandData,
                        platform::SignalBus& signalBus, StorageData::IslandProgress& islandProgress,
                        StorageData::CurrencyProgressCont& currencyProgressCont, const BalanceEconomy& balanceEconomy,
                        Wexmoorly::Interfaces::ICurrent<HeroFacade>& currentHero, Boosters::GemBoxManager& gemBoxManager,
                        platform::Engine& engine, platform::Timers& timers);

    void Initialize() override;
    void Dispose() override;

    // The free opening for a hero standing in part `aidIndex`.
    void CheckIfPossibleToUnlockBridge(int aidIndex);
    // The bridge into `aidIndex`, if any (the last placed one when several lead there).
    Bridge* BridgeInto(int aidIndex) const;
    // Remaining gem boxes whose cell belongs to part `aidIndex`.
    int GemBoxesInPart(int aidIndex) const;

private:
    void createBridges();
    void checkIfPossibleToUnlockBridge();
    std::optional<int> aidIndexAt(platform::Vector2Int cell) const;

    const IslandCommonSettings& _islandCommonSettings;
    const IslandData& _islandData;
    platform::SignalBus& _signalBus;
    StorageData::IslandProgress& _islandProgress;
    StorageData::CurrencyProgressCont& _currencyProgressCont;
    const BalanceEconomy& _balanceEconomy;
    Wexmoorly::Interfaces::ICurrent<HeroFacade>& _currentHero;
    Boosters::GemBoxManager& _gemBoxManager;
    platform::Engine& _engine;
    platform::Timers& _timers;

    std::map<int, platform::Weak<Bridge>> _bridgeDic;
    std::unordered_map<platform::Vector2Int, int, CellHash> _aidByCell;
    platform::Connections _disposable;
};

}  // namespace Ostrivale::Game
