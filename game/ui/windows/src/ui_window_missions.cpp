/*
 * Fills the missions window with a row per mission and keeps the rows in step with the mission
 * manager. Showing the window wires the close button, checks the record and initialises once: rows
 * are created, then filled. After that each change reported by the manager runs updateData over
 * the whole list. Claiming goes the other way, from a row's button to the manager by mission id,
 * and the row changes when the manager reports back.
 */
#include "game/ui/ui_window_missions.h"

#include "game/signals/scene_signals.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/scene/scene_object.h"
#include "wexmoorly/utils/text_format.h"

#include <algorithm>

namespace Ostrivale::Game::UI {

using State = UIButtonStateSwitcher::State;

void UIWindowMissions::doBeforeShowing(const std::any& data) {
    // Wired whatever the record: a window that cannot close would hold the queue for good.
    if (auto* close = _closeBtn.Get()) _connections += close->OnClick.Subscribe([this] { Close(); });
    // The pointer form of any_cast gives null for an empty or different record instead of
    // throwing.
    const Data* record = std::any_cast<Data>(&data);
    if (!record || !record->MissionManager) {
        platform::Log::Error("ERROR#fdsff90dfsdds");
        return;
    }
    initialize(*record);
}

void UIWindowMissions::initialize(const Data& data) {
    // Without this a second showing would add another set of rows and subscriptions.
    if (_initialized) return;
    _initialized = true;
    _data = data;
    _missionInfoList = _data.MissionManager->GetMissionInfoList();
    _connections += _data.MissionManager->OnMissionDataChanged.Subscribe([this] { updateData(); });
    createItems();
    updateData();
}

void UIWindowMissions::createItems() {
    platform::SceneObject* content = _content ? &_content->Object() : nullptr;
    for (const Missions::IMissionInfo* mission : _missionInfoList) {
        platform::SceneObject* object = GetEngine().Instantiate(_itemTemplate, content);
        auto* row = object ? object->GetComponent<UIWindowMissionItem>() : nullptr;
        if (!row) {
            platform::Log::Error("ERROR#wms1row: no mission row from template '{}'", _itemTemplate);
            if (object) GetEngine().Destroy(*object);
            // Stops at the first failure, as the remaining missions use the same template.
            return;
        }
        object->SetActive(true);
        if (auto* icon = row->MissionIcon.Get()) {
            std::string sprite;
            if (const auto* settings = _data.MissionCommonSettings) {
                const auto& icons = settings->MissionIconsList;
                const auto it = std::find_if(icons.begin(), icons.end(),
                                             [&](const auto& i) { return i.MissionType == mission->MissionType(); });
                if (it != icons.end()) sprite = it->MissionIcon.Name;
            }
            icon->SetSprite(sprite);
        }
        if (mission->MissionRewardType() == MissionRewardType::GeneralCurrency) {
            const std::string reward = Wexmoorly::Utils::TextFormat::Number(mission->RewardValue(), "0");
            for (auto& text : row->RewardValueTxt)
                if (auto* t = text.Get()) t->SetText(reward);
        }
        if (auto* switcher = row->ButtonCont.Get())
            if (auto* button = switcher->TryGetButton(State::Active)) {
                // Copied into the callback, which runs long after this loop has moved on.
                const std::string id = mission->MissionId();
                _connections += button->OnClick.Subscribe([this, id] { claim(id); });
            }
        const std::string& id = mission->MissionId();
        const auto it = std::find_if(_dicMissionIdToMissionItem.begin(), _dicMissionIdToMissionItem.end(),
                                     [&](const auto& entry) { return entry.first == id; });
        // A repeated id keeps its place in the list but now refers to the newer row.
        if (it != _dicMissionIdToMissionItem.end()) it->second = platform::Weak<UIWindowMissionItem>(row);
        else _dicMissionIdToMissionItem.emplace_back(id, platform::Weak<UIWindowMissionItem>(row));
    }
}

void UIWindowMissions::updateData() {
    for (const Missions::IMissionInfo* mission : _missionInfoList) {
        UIWindowMissionItem* row = rowOf(mission->MissionId());
        if (!row) continue;
        // Accepted rows go to the end, completed ones to the front, and the rest keep their
        // relative order. With A in progress, B completed, C accepted and D completed, the order
        // becomes D, B, A, C.
        if (mission->RewardAccepted()) row->Object().SetAsLastSibling();
        else if (mission->MissionCompleted()) row->Object().SetSiblingIndex(0);
        if (auto* t = row->MissionTxt.Get()) t->SetText(mission->MissionText());
        if (auto* fill = row->ProgressBarFill.Get()) fill->SetFillAmount(mission->ProgressValue01());
        if (auto* t = row->ValueCounterTxt.Get()) t->SetText(mission->CurrentValue() + "/<color=yellow>" + mission->TargetValue());
        if (auto* fade = row->FadeRoot.Get()) fade->SetActive(mission->RewardAccepted());
        // Acceptance is tested first, so a mission that is both completed and accepted shows
        // Completed, not a claim button.
        if (auto* switcher = row->ButtonCont.Get())
            switcher->SetState(mission->RewardAccepted()      ? State::Completed
                               : mission->MissionCompleted() ? State::Active
                                                             : State::Inactive);
    }
    if (_missionInfoList.empty() || _dicMissionIdToMissionItem.empty()) return;
    auto* content = _content.Get();
    const UIWindowMissionItem* first = _dicMissionIdToMissionItem.front().second.Get();
    const auto* firstRect = first ? first->Object().GetComponent<platform::ui::RectTransform>() : nullptr;
    if (!content || !firstRect) return;
    const float h = firstRect->LocalRect().size.y;
    // Each mission takes a row and a gap: five rows of height 110 give (110 + 10) * 5 = 600.
    content->SetSizeDelta({content->SizeDelta().x, (h + 10.0f) * static_cast<float>(_missionInfoList.size())});
}

// Changes no row itself: the refresh comes through OnMissionDataChanged. The bus is optional, as
// only the manager is required of the record.
void UIWindowMissions::claim(const std::string& missionId) {
    _data.MissionManager->AcceptMissionReward(missionId);
    if (_data.SignalBus) _data.SignalBus->TryFire(Other::SignalHapticLight{});
}

// Null for an unknown id and for a row that has since been destroyed.
UIWindowMissionItem* UIWindowMissions::rowOf(const std::string& missionId) const {
    for (const auto& [id, row] : _dicMissionIdToMissionItem)
        if (id == missionId) return row.Get();
    return nullptr;
}

// Rows in creation order, not in the order updateData gives them on screen; destroyed ones are
// left out.
std::vector<UIWindowMissionItem*> UIWindowMissions::Rows() const {
    std::vector<UIWindowMissionItem*> rows;
    for (const auto& entry : _dicMissionIdToMissionItem)
        if (auto* row = entry.second.Get()) rows.push_back(row);
    return rows;
}

}  // namespace Ostrivale::Game::UI
