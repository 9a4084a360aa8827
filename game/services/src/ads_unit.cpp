#include "wexmoorly/sdkpack/ads_unit.h"

namespace Wexmoorly::SDKPack {

void AdModule::clearEvents() {
    OnShownEvent.Clear();
    OnClosedEvent.Clear();
    OnReadyStatusChangedEvent.Clear();
}

void RewardedVideoModule::ResetAllCallbacks() {
    _onReceivedRewardDisposable = nullptr;
    clearEvents();
    OnReceivedRewardEvent.Clear();
    initCallbacks();
}

void RewardedVideoModule::initCallbacks() {
    // The hook lives as long as the event it is on, which this module owns.
    OnReceivedRewardEvent.SubscribeForever([this] {
        // Taken out first: a callback that asks for the next reward sets a new one.
        if (auto callback = std::exchange(_onReceivedRewardDisposable, nullptr)) callback();
    });
}

}  // namespace Wexmoorly::SDKPack
