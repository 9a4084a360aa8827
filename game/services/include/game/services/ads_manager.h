#pragma once
// The game's one interface to advertising, and the test manager that stands in for a
// real network with a placeholder panel.
#include "platform/scene/component.h"
#include "platform/signals/event.h"

#include <functional>

class IAdsManager {
public:
    virtual ~IAdsManager() = default;
    virtual platform::Event<>& OnAdShown() = 0;
    virtual platform::Event<>& OnAdHidden() = 0;
    virtual bool IsAdShowing() const = 0;
    virtual bool AllowedToShowInterstitial() const = 0;
    virtual bool AllowedToShowRewardVideo() const = 0;
    virtual void RequestToShowInterstitial() = 0;
    virtual void RequestToShownRewardVideo(std::function<void()> rewardedCallback) = 0;
};

// Shows the test stand's interstitial and reward-video panels in place of real
// advertisements; its behaviour is completed with the test-advertising work.
class TestAdsManager final : public platform::Component, public IAdsManager {
public:
    platform::Event<>& OnAdShown() override { return _onAdShown; }
    platform::Event<>& OnAdHidden() override { return _onAdHidden; }
    bool IsAdShowing() const override { return false; }
    bool AllowedToShowInterstitial() const override { return false; }
    bool AllowedToShowRewardVideo() const override { return false; }
    void RequestToShowInterstitial() override {}
    void RequestToShownRewardVideo(std::function<void()>) override {}

private:
    platform::Event<> _onAdShown;
    platform::Event<> _onAdHidden;
};
