#pragma once
// The advertising bases of the SDK pack: a unit holding an interstitial and a
// rewarded-video module. A network's unit derives from them; the game ships none.
#include "wexmoorly/sdkpack/sdk_pack.h"

#include <functional>
#include <memory>

namespace Wexmoorly::SDKPack {

// What both kinds of advertisement module share: the show, close and readiness events and
// showing only a ready advertisement.
class AdModule {
public:
    virtual ~AdModule() = default;

    platform::Event<> OnShownEvent;
    platform::Event<> OnClosedEvent;
    platform::Event<> OnReadyStatusChangedEvent;

    virtual bool IsAdReady() const = 0;
    void TryToShowAd() {
        if (IsAdReady()) showAd();
    }

protected:
    virtual void showAd() = 0;
    void callShownEvent() { OnShownEvent(); }
    void callClosedEvent() { OnClosedEvent(); }
    void callReadyStatusChangedEvent() { OnReadyStatusChangedEvent(); }
    void clearEvents();
};

class InterstitialModule : public AdModule {
public:
    void ResetAllCallbacks() { clearEvents(); }
};

class RewardedVideoModule : public AdModule {
public:
    platform::Event<> OnReceivedRewardEvent;
    // The reward of the coming advertisement: called at its reward, then dropped. Takes
    // effect once ResetAllCallbacks has hooked it up.
    void OnReceivedRewardDisposableEvent(std::function<void()> callback) { _onReceivedRewardDisposable = std::move(callback); }

    // Drops the pending reward and every subscriber, then hooks the reward up again.
    void ResetAllCallbacks();

protected:
    void callReceivedRewardEvent() { OnReceivedRewardEvent(); }
    void initCallbacks();

private:
    std::function<void()> _onReceivedRewardDisposable;
};

class AdsManageUnit : public SDKPackUnit {
public:
    virtual RewardedVideoModule* GetRewardedVideoModule() const = 0;
    virtual void SetRewardedVideoModule(std::unique_ptr<RewardedVideoModule> module) = 0;
    virtual InterstitialModule* GetInterstitialModule() const = 0;
    virtual void SetInterstitialModule(std::unique_ptr<InterstitialModule> module) = 0;
};

}  // namespace Wexmoorly::SDKPack
