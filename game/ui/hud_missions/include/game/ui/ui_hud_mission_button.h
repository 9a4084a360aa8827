#pragma once
// The HUD's missions button: opens the missions window, and its badge counts the missions
// whose reward waits to be claimed (hidden at none).
#include "game/balance/balance_economy.h"
#include "game/missions/mission_manager.h"
#include "game/settings/common_settings.h"
#include "platform/scene/component.h"
#include "platform/scene/weak.h"
#include "platform/signals/connection.h"
#include "platform/signals/signal_bus.h"
#include "platform/ui/text.h"
#include "wexmoorly/ui/ov_custom_button.h"

#include <vector>

namespace Ostrivale::Game::UI {

class UiHudMissionButton final : public platform::Component {
public:
    // Designer data.
    platform::Weak<Wexmoorly::UI::OVCustomButton> _missionWindowOpenButton;
    platform::Weak<platform::SceneObject> _counterRoot;
    platform::Weak<platform::ui::Text> _counterTxt;

    void Inject(platform::SignalBus& signalBus, MissionManager& missionManager, const BalanceEconomy& balanceEconomy,
                const MissionCommonSettings& missionCommonSettings);
    // After the mission manager's initialisation: the list is taken here.
    void Start() override;

private:
    void onClick();
    void updateData();

    platform::SignalBus* _signalBus = nullptr;
    MissionManager* _missionManager = nullptr;
    const BalanceEconomy* _balanceEconomy = nullptr;
    const MissionCommonSettings* _missionCommonSettings = nullptr;
    std::vector<const Missions::IMissionInfo*> _missionInfoList;
    platform::Connections _connections;
};

}  // namespace Ostrivale::Game::UI
