/*
 * Shows how many of the island's missions have been claimed, as "k / n" text and as a bar. Start
 * keeps the mission list and subscribes to OnMissionDataChanged; each change recounts that list.
 * Without Inject, Start does nothing.
 */
#include "game/ui/ui_hud_mission_progress_display.h"

#include "wexmoorly/utils/text_format.h"

#include <algorithm>

namespace Ostrivale::Game::UI {

void UiHudMissionProgressDisplay::Inject(MissionManager& missionManager) { _missionManager = &missionManager; }

void UiHudMissionProgressDisplay::Start() {
    if (!_missionManager) return;
    _missionInfoList = _missionManager->GetMissionInfoList();
    _connections += _missionManager->OnMissionDataChanged.Subscribe([this] { updateData(); });
    updateData();
}

void UiHudMissionProgressDisplay::updateData() {
    // Counts accepted rewards, not completed missions, so finishing a mission moves the bar once
    // its reward is claimed. Two claimed of eight gives "2 / 8" and a fill of 0.25.
    const int k = static_cast<int>(std::count_if(_missionInfoList.begin(), _missionInfoList.end(),
                                                 [](const auto* m) { return m->RewardAccepted(); }));
    const int n = static_cast<int>(_missionInfoList.size());
    if (auto* text = _counterTxt.Get()) text->SetText(Wexmoorly::Utils::TextFormat::Format("{0} / <color=yellow>{1}", k, n));
    // No missions: an empty bar, not 0/0.
    const float fill = n > 0 ? std::clamp(static_cast<float>(k) / static_cast<float>(n), 0.0f, 1.0f) : 0.0f;
    if (auto* bar = _progressBarFill.Get()) bar->SetFillAmount(fill);
}

}  // namespace Ostrivale::Game::UI
