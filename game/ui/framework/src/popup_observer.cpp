/*
 * Passes pop-up requests from the signal bus to the manager, from Initialize until Dispose
 * disconnects.
 */
#include "game/ui/popup_manager.h"

namespace Ostrivale::Game::UI::PopupManager {

// Only references are kept, so the bus and the manager must outlive the observer.
PopupObserver::PopupObserver(platform::SignalBus& signalBus, IPopupManager& popupManager)
    : _signalBus(signalBus), _popupManager(popupManager) {}

void PopupObserver::Initialize() {
    _subscription = _signalBus.Subscribe<RequestToShowPopupSignal>(
        [this](const RequestToShowPopupSignal& s) { onRequestToShopPopup(s); });
}

void PopupObserver::Dispose() { _subscription.Disconnect(); }

void PopupObserver::onRequestToShopPopup(const RequestToShowPopupSignal& signal) {
    _popupManager.ShowPopup(signal.PopupType, signal.Text, signal.Time);
}

}  // namespace Ostrivale::Game::UI::PopupManager
