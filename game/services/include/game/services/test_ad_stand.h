#pragma once
// The placeholder advertisement: an interstitial panel and a reward-video panel, each
// open until its close button is pressed.
#include "platform/scene/component.h"
#include "platform/signals/event.h"

namespace platform::ui {
class Button;
}

namespace Ostrivale::Ads {

class TestAdStand final : public platform::Component {
public:
    // Set by the template: the two panel roots and the close button on each.
    platform::Weak<platform::SceneObject> _interstitialRoot;
    platform::Weak<platform::SceneObject> _rewardVideoRoot;
    platform::Weak<platform::ui::Button> _closeInterstitialButton;
    platform::Weak<platform::ui::Button> _closeRewardVideoButton;

    platform::Event<> OnRewardVideoHidden;
    platform::Event<> OnInterstitialHidden;

    // Both panels start hidden; each close button hides its own panel.
    void Awake() override;

    // One panel shows at a time; showing one hides the other without a hidden event.
    void ShowInterstitial();
    void ShowRewardVideo();
    void HideInterstitial();
    void HideRewardVideo();

    bool InterstitialShown() const;
    bool RewardVideoShown() const;

private:
    platform::Connections _connections;
};

}  // namespace Ostrivale::Ads
