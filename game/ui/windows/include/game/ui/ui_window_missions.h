#pragma once
// The missions of the current island, one row each: icon, text, counter and bar, reward
// and a claim button. Claimed rows sink to the bottom under a fade cover, claimable rows
// rise to the top.
#include "game/balance/balance_economy.h"
#include "game/missions/mission_manager.h"
#include "game/settings/common_settings.h"
#include "game/ui/ui_button_state_switcher.h"
#include "game/ui/window_base.h"
#include "platform/scene/weak.h"
#include "platform/signals/signal_bus.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "wexmoorly/ui/ov_custom_button.h"

#include <string>
#include <utility>
#include <vector>

namespace Ostrivale::Game::UI {

class UIWindowMissionItem final : public platform::Component {
public:
    // Designer data.
    platform::Weak<platform::ui::Image> MissionIcon;
    platform::Weak<platform::ui::Image> RewardIcon;   // set in the template, never by code
    platform::Weak<platform::ui::Image> ProgressBarFill;
    platform::Weak<platform::ui::Text> MissionTxt;
    platform::Weak<platform::ui::Text> ValueCounterTxt;
    std::vector<platform::Weak<platform::ui::Text>> RewardValueTxt;
    // `Active` holds the claim button, `Inactive` the look of an open mission, `Completed`
    // the look of a claimed one.
    platform::Weak<UIButtonStateSwitcher> ButtonCont;
    platform::Weak<platform::SceneObject> FadeRoot;
};

class UIWindowMissions final : public WindowBase {
public:
    // Built by the HUD mission button for each request.
    struct Data {
        platform::SignalBus* SignalBus = nullptr;
        const Game::BalanceEconomy* BalanceEconomy = nullptr;   // carried, not read
        Game::MissionManager* MissionManager = nullptr;
        const ::MissionCommonSettings* MissionCommonSettings = nullptr;
    };

    // Designer data.
    std::string _itemTemplate = "UIWindowMissionItem";
    platform::Weak<Wexmoorly::UI::OVCustomButton> _closeBtn;
    platform::Weak<platform::ui::RectTransform> _content;

    // The rows in the order they were made (mission list order).
    std::vector<UIWindowMissionItem*> Rows() const;

protected:
    void doBeforeShowing(const std::any& data) override;

private:
    void initialize(const Data& data);
    void createItems();
    void updateData();
    void claim(const std::string& missionId);
    UIWindowMissionItem* rowOf(const std::string& missionId) const;

    bool _initialized = false;
    Data _data;
    std::vector<const Missions::IMissionInfo*> _missionInfoList;
    std::vector<std::pair<std::string, platform::Weak<UIWindowMissionItem>>> _dicMissionIdToMissionItem;
};

}  // namespace Ostrivale::Game::UI
