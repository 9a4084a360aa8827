#pragma once
// The HUD's mission progress: claimed missions over all of the island's, as text and bar.
#include "game/missions/mission_manager.h"
#include "platform/scene/component.h"
#include "platform/scene/weak.h"
#include "platform/signals/connection.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <vector>

namespace Ostrivale::Game::UI {

class UiHudMissionProgressDisplay final : public platform::Component {
public:
    // Designer data.
    platform::Weak<platform::ui::Text> _counterTxt;
    platform::Weak<platform::ui::Image> _progressBarFill;

    void Inject(MissionManager& missionManager);
    void Start() override;

private:
    void updateData();

    MissionManager* _missionManager = nullptr;
    std::vector<const Missions::IMissionInfo*> _missionInfoList;
    platform::Connections _connections;
};

}  // namespace Ostrivale::Game::UI
