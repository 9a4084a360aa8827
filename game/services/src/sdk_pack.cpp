/*
 * Starts the app-events SDK from a unit's constructor and registers that unit in a pack after the
 * IDFA unit.
 */
#include "wexmoorly/sdkpack/app_events.h"

namespace Wexmoorly::SDKPack {

AppEventsAnalyticsUnit::AppEventsAnalyticsUnit(IAppEventsSdk& sdk) : _sdk(sdk) {
    setInitialized(true);
    // An SDK that is already running gets neither Init nor ActivateApp from here.
    if (_sdk.IsInitialized()) return;
    log("Constructor/run initialization");
    _sdk.Init([this] { onInitComplete(); });
}

void AppEventsAnalyticsUnit::onInitComplete() {
    // The callback carries no result, so the SDK's own state tells success from failure.
    if (_sdk.IsInitialized()) {
        log("initialized");
        _sdk.ActivateApp();
    } else {
        logError("ERROR#sdk1init; the app-events SDK failed to initialise");
    }
}

}  // namespace Wexmoorly::SDKPack

namespace Wexmoorly::SDKPack::FirstTesting {

FirstTestSdkPack::FirstTestSdkPack(IAppEventsSdk& appEventsSdk) {
    registerSingleUnit(std::make_unique<IdfaUnit>());
    platform::Log::Info("FirstTestSdkPack/initStep2/Point1");
    (void)GetUnit<IdfaUnit>();
    platform::Log::Info("FirstTestSdkPack/initStep2/Point2");
    registerSingleUnit(std::make_unique<AppEventsAnalyticsUnit>(appEventsSdk));
}

}  // namespace Wexmoorly::SDKPack::FirstTesting
