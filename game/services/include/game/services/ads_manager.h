#pragma once
// The game's one interface to advertising, and the test manager that stands in for a
// real network with a placeholder panel.
#include "platform/scene/component.h"
#include "platform/signals/event.h"

#include <functional>

namespace Ostrivale::Ads {
class TestAdStand;
}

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

// Shows the test stand's panels in place of real advertisements. Closing the reward
// panel raises OnAdHidden and then grants the pending reward once; a later reward request
// replaces a pending callback. Lives for the whole run.
class TestAdsManager final : public platform::Component, public IAdsManager {
public:
    // Set by the template.
    platform::Weak<Ostrivale::Ads::TestAdStand> _testAdStand;

    void Awake() override;

    platform::Event<>& OnAdShown() override { return _onAdShown; }
    platform::Event<>& OnAdHidden() override { return _onAdHidden; }
    bool IsAdShowing() const override { return false; }
    bool AllowedToShowInterstitial() const override { return _allowedToShowInterstitial; }
    bool AllowedToShowRewardVideo() const override { return _allowedToShowRewardVideo; }
    void RequestToShowInterstitial() override;
    void RequestToShownRewardVideo(std::function<void()> rewardedCallback) override;

private:
    void onRewardVideoHidden();

    std::function<void()> _rewardedCallback;
    platform::Event<> _onAdShown;
    platform::Event<> _onAdHidden;
    bool _allowedToShowInterstitial = true;
    bool _allowedToShowRewardVideo = true;
    platform::Connections _connections;
};
