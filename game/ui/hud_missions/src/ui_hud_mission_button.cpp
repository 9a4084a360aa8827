/*
 * Counts claimable missions for the badge and asks over the signal bus for the missions window on
 * a tap. Start takes the mission list once; after that OnMissionDataChanged triggers a recount
 * over the same pointers, which read the missions' current state. Inject must come before Start,
 * since Start wires everything.
 */
#include "game/ui/ui_hud_mission_button.h"

#include "game/signals/project_signals.h"
#include "game/ui/ui_window_missions.h"
#include "platform/scene/scene_object.h"
#include "wexmoorly/utils/text_format.h"

#include <algorithm>

namespace Ostrivale::Game::UI {

void UiHudMissionButton::Inject(platform::SignalBus& signalBus, MissionManager& missionManager,
                                const BalanceEconomy& balanceEconomy, const MissionCommonSettings& missionCommonSettings) {
    _signalBus = &signalBus;
    _missionManager = &missionManager;
    _balanceEconomy = &balanceEconomy;
    _missionCommonSettings = &missionCommonSettings;
}

void UiHudMissionButton::Start() {
    if (!_missionManager) return;
    _missionInfoList = _missionManager->GetMissionInfoList();
    // Without a button the tap is not wired, but the badge still follows the missions.
    if (auto* button = _missionWindowOpenButton.Get()) _connections += button->OnClick.Subscribe([this] { onClick(); });
    _connections += _missionManager->OnMissionDataChanged.Subscribe([this] { updateData(); });
    updateData();
}

void UiHudMissionButton::onClick() {
    // The record is built anew for each tap and carries plain pointers, so the injected objects
    // must outlive the window's use of them.
    _signalBus->Fire(SignalRequestToShowWindowWithData(
        WindowId::MissionList, UIWindowMissions::Data{_signalBus, _balanceEconomy, _missionManager, _missionCommonSettings}));
}

void UiHudMissionButton::updateData() {
    // Completed and not yet accepted: with five missions, three completed and one of those
    // claimed, the badge shows 2.
    const auto claimable = std::count_if(_missionInfoList.begin(), _missionInfoList.end(), [](const auto* m) {
        return m->MissionCompleted() && !m->RewardAccepted();
    });
    if (auto* root = _counterRoot.Get()) root->SetActive(claimable > 0);
    // At zero the badge has just been hidden, so its old text can stay.
    if (claimable == 0) return;
    if (auto* text = _counterTxt.Get()) text->SetText(Wexmoorly::Utils::TextFormat::Number(claimable, "0"));
}

}  // namespace Ostrivale::Game::UI
