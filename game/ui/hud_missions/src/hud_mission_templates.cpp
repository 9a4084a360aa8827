/*
 * Builds the mission corner of the HUD in code: a button with a badge above a progress bar. Each
 * half is made first and then handed to its component, which keeps weak references to the parts it
 * will update. Nothing is injected here: both components need their Inject before Start, otherwise
 * Start returns early and the parts keep the look given here.
 */
#include "game/ui/hud_mission_templates.h"

#include "game/ui/ui_hud_mission_button.h"
#include "game/ui/ui_hud_mission_progress_display.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui_builder.h"

namespace Ostrivale::Game::UI {

namespace ui = platform::ui;

void BuildHudMissions(platform::SceneObject& hud) {
    platform::SceneObject& corner = ui::CreateElement(hud, "Missions", ui::RectSpec::At({1.0f, 1.0f}, {-150, -260}, {240, 150}));

    platform::SceneObject& button = ui::CreateElement(corner, "MissionButton", ui::RectSpec::At({0.5f, 1.0f}, {0, -45}, {110, 90}));
    ui::AddImage(button, "IconMissionCollectGems", platform::Color{1.0f, 1.0f, 1.0f, 1.0f});
    auto& open = button.AddComponent<Wexmoorly::UI::OVCustomButton>();
    platform::SceneObject& badge = ui::CreateElement(button, "Badge", ui::RectSpec::At({1.0f, 1.0f}, {-5, -5}, {44, 44}));
    // The badge overlaps the button, so it and its text ignore raycasts; a tap on them is left for
    // the button beneath.
    ui::AddImage(badge, "badge", platform::Color{0.9f, 0.2f, 0.2f, 1.0f}, ui::Raycast::Ignore);
    platform::SceneObject& badgeText = ui::CreateElement(badge, "Count", ui::RectSpec::Fill());
    auto& count = ui::AddText(badgeText, "", 26, ui::TextAnchor::MiddleCenter, ui::Raycast::Ignore);
    // Hidden until UiHudMissionButton has counted the claimable missions, so no badge shows before
    // the first count.
    badge.SetActive(false);
    // The component sits on the corner, not on the badge, so switching the badge off does not
    // touch the object that has to switch it on again.
    auto& missionButton = corner.AddComponent<UiHudMissionButton>();
    missionButton._missionWindowOpenButton = &open;
    missionButton._counterRoot = &badge;
    missionButton._counterTxt = &count;

    platform::SceneObject& bar = ui::CreateElement(corner, "MissionProgress", ui::RectSpec::At({0.5f, 0.0f}, {0, 25}, {220, 34}));
    ui::AddImage(bar, "progress_bg", platform::Color{0.1f, 0.1f, 0.12f, 0.9f}, ui::Raycast::Ignore);
    platform::SceneObject& fill = ui::CreateElement(bar, "Fill", ui::RectSpec::Fill());
    auto& fillImage = ui::AddFilledImage(fill, "progress_fill", platform::Color{0.95f, 0.8f, 0.2f, 1.0f},
                                         ui::FillMethod::Horizontal, 1.0f, ui::Raycast::Ignore);
    platform::SceneObject& text = ui::CreateElement(bar, "Counter", ui::RectSpec::Fill());
    auto& counter = ui::AddText(text, "", 24, ui::TextAnchor::MiddleCenter, ui::Raycast::Ignore);
    // Shares the corner object with UiHudMissionButton; the two components hold separate parts and
    // do not call each other.
    auto& progress = corner.AddComponent<UiHudMissionProgressDisplay>();
    progress._counterTxt = &counter;
    progress._progressBarFill = &fillImage;
}

}  // namespace Ostrivale::Game::UI
