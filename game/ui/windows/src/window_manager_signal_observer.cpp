/*
 * Subscribes to the two kinds of window request and answers both by pushing onto the window
 * manager. A request with only an id gets its record put together here from the scene's own
 * objects; a request with data has its record forwarded as it is.
 */
#include "game/ui/window_manager_signal_observer.h"

#include "game/ui/ui_window_next_island_question.h"
#include "game/ui/ui_window_upgrade_inventory.h"

namespace Ostrivale::Game::UI {

void UIWindowManagerSignalObserver::Initialize() {
    _connections += _signalBus.Subscribe<SignalRequestToShowWindow>(
        [this](const SignalRequestToShowWindow& s) { onRequestedToShowWindow(s); });
    _connections += _signalBus.Subscribe<SignalRequestToShowWindowWithData>(
        [this](const SignalRequestToShowWindowWithData& s) { onRequestedToShowWindowWithData(s); });
}

void UIWindowManagerSignalObserver::onRequestedToShowWindow(const SignalRequestToShowWindow& signal) {
    switch (signal.WindowId) {
        case WindowId::FinishPointMessage:
            _windowManager.PushWindow(signal.WindowId, UiWindowNextIslandQuestion::Data{&_signalBus});
            break;
        case WindowId::InventoryUpgrade:
            _windowManager.PushWindow(signal.WindowId,
                                      UiWindowUpgradeInventory::Data{&_balanceEconomy, &_balanceGameValue, &_inventoryProgress,
                                                                     &_currencyProgressCont, &_islandProgress, &_signalBus});
            break;
        default:
            break;   // other windows come with their data
    }
}

// The type of the record is not checked here: a window tests it in doBeforeShowing and logs an
// error when it is the wrong one.
void UIWindowManagerSignalObserver::onRequestedToShowWindowWithData(const SignalRequestToShowWindowWithData& signal) {
    _windowManager.PushWindow(signal.WindowId, signal.Data);
}

}  // namespace Ostrivale::Game::UI
