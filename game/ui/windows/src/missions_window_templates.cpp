/*
 * Builds the missions window and the row that stands for one mission. Each builder adds the
 * components, then stores the elements it creates in their fields, which is how UIWindowMissions
 * reaches them later. Texts, icon, fill, state and content height are left for that class to set
 * from live mission data, and rows are made separately from the window, one per mission, under its
 * Content object.
 */
#include "game/ui/missions_window_templates.h"

#include "game/ui/ui_window_missions.h"
#include "game/ui/window_templates.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/ui_builder.h"

namespace Ostrivale::Game::UI {

namespace ui = platform::ui;

namespace {

// Used for both the row and the content column, so they stay equally wide: 760 in a panel of 820
// leaves 30 on each side.
constexpr float RowWidth = 760.0f;
constexpr float RowHeight = 110.0f;

// Makes a state that can be seen but not pressed: an image and a label with no button component.
// The rect equals the one given to the claim button, so the states replace each other in place.
platform::SceneObject& look(platform::SceneObject& parent, const char* name, const char* label, platform::Color color) {
    platform::SceneObject& o = ui::CreateElement(parent, name, ui::RectSpec::At({1.0f, 0.5f}, {-100, 0}, {170, 80}));
    ui::AddImage(o, "button_inactive", color);
    platform::SceneObject& text = ui::CreateElement(o, "Label", ui::RectSpec::Fill());
    ui::AddText(text, label, 26, ui::TextAnchor::MiddleCenter, ui::Raycast::Ignore);
    return o;
}

}  // namespace

void BuildMissionItem(platform::SceneObject& root) {
    ui::Place(root, ui::RectSpec::At({0.5f, 1.0f}, {0, 0}, {RowWidth, RowHeight}));
    ui::AddImage(root, "mission_row", platform::Color{0.22f, 0.28f, 0.4f, 1.0f});
    auto& row = root.AddComponent<UIWindowMissionItem>();

    platform::SceneObject& icon = ui::CreateElement(root, "MissionIcon", ui::RectSpec::At({0.0f, 0.5f}, {60, 0}, {80, 80}));
    row.MissionIcon = &ui::AddImage(icon, "");
    platform::SceneObject& text = ui::CreateElement(root, "MissionTxt", ui::RectSpec::At({0.0f, 0.5f}, {290, 22}, {360, 44}));
    row.MissionTxt = &ui::AddText(text, "", 28, ui::TextAnchor::MiddleLeft);

    platform::SceneObject& bar = ui::CreateElement(root, "ProgressBar", ui::RectSpec::At({0.0f, 0.5f}, {290, -22}, {360, 26}));
    ui::AddImage(bar, "progress_bg", platform::Color{0.1f, 0.1f, 0.12f, 1.0f});
    platform::SceneObject& fill = ui::CreateElement(bar, "Fill", ui::RectSpec::Fill());
    row.ProgressBarFill = &ui::AddFilledImage(fill, "progress_fill", platform::Color{0.95f, 0.8f, 0.2f, 1.0f},
                                              ui::FillMethod::Horizontal);
    platform::SceneObject& counter = ui::CreateElement(bar, "ValueCounterTxt", ui::RectSpec::Fill());
    row.ValueCounterTxt = &ui::AddText(counter, "", 22, ui::TextAnchor::MiddleCenter, ui::Raycast::Ignore);

    platform::SceneObject& reward = ui::CreateElement(root, "Reward", ui::RectSpec::At({1.0f, 0.5f}, {-250, 0}, {110, 60}));
    platform::SceneObject& rewardIcon = ui::CreateElement(reward, "RewardIcon", ui::RectSpec::At({0.0f, 0.5f}, {20, 0}, {40, 40}));
    row.RewardIcon = &ui::AddImage(rewardIcon, "IconCoin");
    platform::SceneObject& rewardText = ui::CreateElement(reward, "RewardValueTxt", ui::RectSpec::At({1.0f, 0.5f}, {-35, 0}, {70, 60}));
    // A list, because createItems writes the reward to each text in it; this row has one.
    row.RewardValueTxt.emplace_back(&ui::AddText(rewardText, "", 28));

    auto& switcher = root.AddComponent<UIButtonStateSwitcher>();
    platform::SceneObject& claim =
        WindowParts::Button(root, "ClaimButton", "button_claim", "CLAIM", 0, 0, 170, 80);
    // Button anchors to the parent's centre; placing it again moves it to the right edge, onto the
    // rect that look uses.
    ui::Place(claim, ui::RectSpec::At({1.0f, 0.5f}, {-100, 0}, {170, 80}));
    switcher.SetStateObject(UIButtonStateSwitcher::State::Active, &claim);
    switcher.SetButton(UIButtonStateSwitcher::State::Active, claim.GetComponent<Wexmoorly::UI::OVCustomButton>());
    switcher.SetStateObject(UIButtonStateSwitcher::State::Inactive,
                            &look(root, "InProgress", "...", platform::Color{0.3f, 0.3f, 0.35f, 1.0f}));
    switcher.SetStateObject(UIButtonStateSwitcher::State::Completed,
                            &look(root, "Done", "DONE", platform::Color{0.25f, 0.45f, 0.3f, 1.0f}));
    row.ButtonCont = &switcher;

    // Covers the whole row but ignores raycasts. It starts hidden, and updateData shows it once
    // the reward has been accepted.
    platform::SceneObject& fade = ui::CreateElement(root, "FadeRoot", ui::RectSpec::Fill());
    ui::AddImage(fade, "fade", platform::Color{0.0f, 0.0f, 0.0f, 0.45f}, ui::Raycast::Ignore);
    fade.SetActive(false);
    row.FadeRoot = &fade;
}

void BuildMissionsWindow(platform::SceneObject& root) {
    platform::SceneObject& panel = WindowParts::Panel(root, "MISSIONS", 820, 900);
    auto& window = root.AddComponent<UIWindowMissions>();
    window._closeBtn = WindowParts::Button(panel, "CloseButton", "button_close", "X", 370, 410, 70, 70)
                           .GetComponent<Wexmoorly::UI::OVCustomButton>();
    // The height starts at 0 and is set by updateData once the rows exist; the width stays at
    // RowWidth.
    platform::SceneObject& content = ui::CreateElement(
        panel, "Content", ui::RectSpec{{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0, -100}, {RowWidth, 0}});
    auto& column = content.AddComponent<ui::VerticalLayoutGroup>();
    // updateData adds the same 10 per row when it works out the content height, so change both
    // together.
    column.SetSpacing(10.0f);
    column.SetChildAlignment(ui::TextAnchor::UpperCenter);
    window._content = content.GetComponent<ui::RectTransform>();
}

}  // namespace Ostrivale::Game::UI
