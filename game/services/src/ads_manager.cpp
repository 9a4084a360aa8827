/*
 * Runs the placeholder advertisement from request to reward. A request to the manager opens one of
 * the stand's panels and raises the shown event; pressing the panel's close button hides it and
 * raises the stand's own hidden event, which the manager passes on as its own. For the reward
 * panel, that same event then releases the stored callback. The manager's Awake must have found a
 * stand for hidden events to reach its listeners.
 */
#include "game/services/ads_manager.h"

#include "game/services/test_ad_stand.h"
#include "platform/runtime/engine.h"
#include "platform/ui/button.h"

#include <utility>

namespace Ostrivale::Ads {

void TestAdStand::Awake() {
    if (auto* root = _interstitialRoot.Get()) root->SetActive(false);
    if (auto* root = _rewardVideoRoot.Get()) root->SetActive(false);
    if (auto* button = _closeInterstitialButton.Get()) _connections += button->OnClick.Subscribe([this] { HideInterstitial(); });
    if (auto* button = _closeRewardVideoButton.Get()) _connections += button->OnClick.Subscribe([this] { HideRewardVideo(); });
}

void TestAdStand::ShowInterstitial() {
    if (auto* root = _interstitialRoot.Get()) root->SetActive(true);
    // Switched off directly, since HideRewardVideo would raise OnRewardVideoHidden and the manager
    // would pay out a pending reward.
    if (auto* root = _rewardVideoRoot.Get()) root->SetActive(false);
}

void TestAdStand::ShowRewardVideo() {
    if (auto* root = _rewardVideoRoot.Get()) root->SetActive(true);
    if (auto* root = _interstitialRoot.Get()) root->SetActive(false);
}

void TestAdStand::HideInterstitial() {
    if (auto* root = _interstitialRoot.Get()) root->SetActive(false);
    OnInterstitialHidden();
}

void TestAdStand::HideRewardVideo() {
    // The panel goes off before the event, so a listener that asks RewardVideoShown gets false.
    if (auto* root = _rewardVideoRoot.Get()) root->SetActive(false);
    OnRewardVideoHidden();
}

bool TestAdStand::InterstitialShown() const {
    auto* root = _interstitialRoot.Get();
    return root && root->ActiveSelf();
}

bool TestAdStand::RewardVideoShown() const {
    auto* root = _rewardVideoRoot.Get();
    return root && root->ActiveSelf();
}

}  // namespace Ostrivale::Ads

void TestAdsManager::Awake() {
    if (!Object().Parent()) GetEngine().DontDestroyOnLoad(Object());
    auto* stand = _testAdStand.Get();
    if (!stand) {
        platform::Log::Error("ERROR#ads3nostand; name = {}", Object().Name());
        return;
    }
    _connections += stand->OnInterstitialHidden.Subscribe([this] { _onAdHidden(); });
    // Hidden first, then the reward: a listener of the hidden event sees the ad gone
    // before the game reacts to the reward.
    _connections += stand->OnRewardVideoHidden.Subscribe([this] { _onAdHidden(); });
    _connections += stand->OnRewardVideoHidden.Subscribe([this] { onRewardVideoHidden(); });
}

void TestAdsManager::RequestToShowInterstitial() {
    if (!AllowedToShowInterstitial()) return;
    if (auto* stand = _testAdStand.Get()) stand->ShowInterstitial();
    _onAdShown();
}

void TestAdsManager::RequestToShownRewardVideo(std::function<void()> rewardedCallback) {
    if (!AllowedToShowRewardVideo()) return;
    // Stored before the panel opens, so that closing it finds the callback in place.
    _rewardedCallback = std::move(rewardedCallback);
    if (auto* stand = _testAdStand.Get()) stand->ShowRewardVideo();
    _onAdShown();
}

void TestAdsManager::onRewardVideoHidden() {
    // The member is emptied before the call, so a callback that requests another reward video
    // keeps its new callback, and a repeated close pays nothing.
    if (auto callback = std::exchange(_rewardedCallback, nullptr)) callback();
}
