/*
 * Sits between the signal bus and the window manager for the length of a scene. The constructor
 * only stores references; nothing is heard until Initialize subscribes both handlers, which then
 * push windows through the manager. The progress and balance objects are held so that their
 * addresses can go into the window records, so they have to outlive the windows that receive them.
 */
#pragma once
// Turns the window requests fired on the signal bus into windows, each given the data
// record its window needs. One per game scene; its subscriptions end with the scene.
#include "game/balance/balance_economy.h"
#include "game/balance/balance_game_value.h"
#include "game/progress/currency_progress.h"
#include "game/progress/inventory_progress.h"
#include "game/progress/island_progress.h"
#include "game/settings/common_settings.h"
#include "game/signals/project_signals.h"
#include "game/ui/window_manager.h"
#include "platform/di/hooks.h"
#include "platform/signals/connection.h"
#include "platform/signals/signal_bus.h"

namespace Ostrivale::Game::UI {

class UIWindowManagerSignalObserver final : public platform::di::IInitializable {
public:
    UIWindowManagerSignalObserver(platform::SignalBus& signalBus, IWindowManager& windowManager,
                                  StorageData::IslandProgress& islandProgress,
                                  StorageData::CurrencyProgressCont& currencyProgressCont,
                                  StorageData::InventoryProgress& inventoryProgress, const BalanceEconomy& balanceEconomy,
                                  const BalanceGameValue& balanceGameValue, const MissionCommonSettings& missionCommonSettings)
        : _signalBus(signalBus),
          _windowManager(windowManager),
          _islandProgress(islandProgress),
          _currencyProgressCont(currencyProgressCont),
          _inventoryProgress(inventoryProgress),
          _balanceEconomy(balanceEconomy),
          _balanceGameValue(balanceGameValue),
          _missionCommonSettings(missionCommonSettings) {}

    // Must run once, after construction: a request fired earlier finds no handler here, and a
    // second call would subscribe both handlers again, so each request would push two windows.
    void Initialize() override;

private:
    void onRequestedToShowWindow(const SignalRequestToShowWindow& signal);
    void onRequestedToShowWindowWithData(const SignalRequestToShowWindowWithData& signal);

    platform::SignalBus& _signalBus;
    IWindowManager& _windowManager;
    StorageData::IslandProgress& _islandProgress;
    StorageData::CurrencyProgressCont& _currencyProgressCont;
    StorageData::InventoryProgress& _inventoryProgress;
    const BalanceEconomy& _balanceEconomy;
    const BalanceGameValue& _balanceGameValue;
    const MissionCommonSettings& _missionCommonSettings;   // taken for the mission window's side, not read
    // Holds the subscriptions, whose callbacks capture this. As the last member it is destroyed
    // first, while the references above are still there.
    platform::Connections _connections;
};

}  // namespace Ostrivale::Game::UI
