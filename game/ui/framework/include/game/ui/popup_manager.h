#pragma once
// Pop-ups of a `PopupType` with a text for a time, one at a time.
#include "game/signals/project_signals.h"
#include "platform/di/hooks.h"
#include "platform/scene/component.h"
#include "platform/signals/signal_bus.h"

#include <string>

namespace Ostrivale::Game::UI::PopupManager {

class IPopupManager {
public:
    virtual ~IPopupManager() = default;
    virtual void ShowPopup(PopupType popupType, const std::string& text, float time) = 0;
};

// Queues pop-up requests and shows them from pooled templates; completed with the pop-up work.
class PopupManager final : public platform::Component, public IPopupManager {
public:
    void ShowPopup(PopupType, const std::string&, float) override {}
};

// Turns pop-up requests on the project bus into calls of the pop-up manager.
class PopupObserver final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    PopupObserver(platform::SignalBus& signalBus, IPopupManager& popupManager);
    void Initialize() override;
    void Dispose() override;

private:
    void onRequestToShopPopup(const RequestToShowPopupSignal& signal);

    platform::SignalBus& _signalBus;
    IPopupManager& _popupManager;
    platform::SignalSubscriptionId _subscription = 0;
};

}  // namespace Ostrivale::Game::UI::PopupManager
