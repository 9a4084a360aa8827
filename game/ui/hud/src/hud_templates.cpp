/*
 * Builds the HUD's object tree in code and wires the display components to the elements they draw
 * into. BuildHud makes the canvas and safe area, then calls one builder per panel;
 * RegisterHudTemplates hands over the builders for rows and timers, which the displays' pools ask
 * for by name. Components are left without their data here, so Inject still has to follow, and the
 * templates must be registered before a display fills its pool.
 */
#include "game/ui/hud_templates.h"

#include "game/ui/ui_backpack_display.h"
#include "game/ui/ui_goods_display.h"
#include "game/ui/ui_hud_booster_timers.h"
#include "game/ui/ui_hud_island_progress.h"
#include "game/ui/ui_inventory_progress_display.h"
#include "game/ui/ui_name_island_display.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/ui_builder.h"
#include "wexmoorly/utils/behaviours/display_helpers.h"

namespace Ostrivale::Game::UI {

namespace ui = platform::ui;

namespace {

constexpr platform::Color PanelColor{0.1f, 0.12f, 0.2f, 0.75f};
constexpr platform::Color Gold{1.0f, 0.85f, 0.2f, 1.0f};
constexpr platform::Color Green{0.35f, 0.8f, 0.4f, 1.0f};

// Starts with empty text, which the owning display fills in later, and ignores raycasts so presses
// pass through it.
ui::Text& label(platform::SceneObject& parent, const char* name, const ui::RectSpec& place, int size,
                ui::TextAnchor alignment = ui::TextAnchor::MiddleCenter) {
    return ui::AddText(ui::CreateElement(parent, name, place), "", size, alignment, ui::Raycast::Ignore);
}

// A picture beside a readout; presses go through it.
ui::Image& icon(platform::SceneObject& parent, const char* name, const ui::RectSpec& place, const char* sprite) {
    return ui::AddImage(ui::CreateElement(parent, name, place), sprite, {}, ui::Raycast::Ignore);
}

// The bar starts empty at fill 0 and fills horizontally; the caller keeps the returned image so
// that the progress display can reach it.
ui::Image& fillBar(platform::SceneObject& bar) {
    return ui::AddFilledImage(ui::CreateElement(bar, "Fill", ui::RectSpec::Fill(3.0f)), "bar_fill", Green,
                              ui::FillMethod::Horizontal, 0.0f, ui::Raycast::Ignore);
}

void buildGoodsRow(platform::SceneObject& root) {
    ui::Place(root, ui::RectSpec::At({0.5f, 0.5f}, {0, 0}, {220, 60}));
    auto& row = root.AddComponent<UIGoodsDisplayItem>();
    // The sprite is left empty because it depends on the currency; SetIcon supplies it when the
    // row is taken.
    row._icon = &ui::AddImage(ui::CreateElement(root, "Icon", ui::RectSpec::At({0.0f, 0.5f}, {30, 0}, {52, 52})), "");
    // Just right of the icon, with room for eight digits inside the coins panel.
    row._counterTxt = &label(root, "Count", ui::RectSpec::At({0.0f, 0.5f}, {96, 0}, {150, 50}), 34, ui::TextAnchor::MiddleLeft);
    row._counterTxt->SetColor(Gold);
}

// Built 44 high. UIBackpackDisplay reads that height from a pooled row to size its column, so a
// change here needs no matching edit there.
void buildBackpackRow(platform::SceneObject& root) {
    ui::Place(root, ui::RectSpec::At({0.5f, 1.0f}, {0, 0}, {150, 44}));
    auto& row = root.AddComponent<UIBackpackDisplayItem>();
    row.Icon = &ui::AddImage(ui::CreateElement(root, "Icon", ui::RectSpec::At({0.0f, 0.5f}, {28, 0}, {38, 38})), "");
    row.AmountTxt = &label(root, "Amount", ui::RectSpec::At({1.0f, 0.5f}, {-50, 0}, {90, 40}), 28, ui::TextAnchor::MiddleRight);
}

void buildCoins(platform::SceneObject& hud) {
    platform::SceneObject& coins = ui::CreateElement(hud, "Coins", ui::RectSpec::At({0.0f, 1.0f}, {20, -20}, {260, 70}));
    ui::AddImage(coins, "hud_panel", PanelColor, ui::Raycast::Ignore);
    // Lets the layout set the row width, so a row built 220 wide can use the panel's full 260.
    coins.AddComponent<ui::VerticalLayoutGroup>().SetControlsChildCrossSize(true);
    coins.AddComponent<UIGoodsDisplayManager>()._rowsContainer = &coins;
}

// Two halves, shovel then detector, each an icon with its level text starting just right of
// it; a half has room for "lvl.999" at the text size, so no level runs into the next icon
// or out of the panel.
void buildLevels(platform::SceneObject& hud) {
    constexpr float Half = 150.0f, IconLeft = 14.0f, IconSize = 40.0f, TextGap = 6.0f;
    // Comes to 150 - 14 - 40 - 6 - 6 = 84. The text starts 60 into its half and ends at 144, which
    // leaves 6 units before the next half.
    constexpr float TextWidth = Half - IconLeft - IconSize - TextGap - 6.0f;
    platform::SceneObject& levels = ui::CreateElement(hud, "Levels", ui::RectSpec::At({1.0f, 1.0f}, {-20, -20}, {2.0f * Half, 70}));
    ui::AddImage(levels, "hud_panel", PanelColor, ui::Raycast::Ignore);
    auto& display = levels.AddComponent<UIInventoryProgressDisplay>();
    // A half is laid out from its left offset: at 0 the icon starts at 14 and the text at 60, at
    // 150 they start at 164 and 210, inside a panel 300 wide.
    const auto half = [&](const char* iconName, const char* sprite, const char* levelName, float left) {
        icon(levels, iconName, ui::RectSpec::At({0.0f, 0.5f}, {left + IconLeft, 0}, {IconSize, IconSize}), sprite);
        return &label(levels, levelName, ui::RectSpec::At({0.0f, 0.5f}, {left + IconLeft + IconSize + TextGap, 0}, {TextWidth, 40}),
                      24, ui::TextAnchor::MiddleLeft);
    };
    display._shovelLevelTxt = half("ShovelIcon", "IconBoosterSuperShovel", "ShovelLevel", 0.0f);
    display._detectorLevelTxt = half("DetectorIcon", "IconBoosterSuperDetector", "DetectorLevel", Half);
}

void buildIsland(platform::SceneObject& hud) {
    platform::SceneObject& island = ui::CreateElement(hud, "Island", ui::RectSpec::At({0.5f, 1.0f}, {0, -10}, {420, 130}));
    auto& name = island.AddComponent<UINameIslandDisplay>();
    name._nameIslandTxt = &label(island, "Name", ui::RectSpec::At({0.5f, 1.0f}, {0, -22}, {400, 44}), 36);
    auto& progress = island.AddComponent<UiHudIslandProgress>();
    // Bar and icon are placed from the panel's centre: the bar spans -150 to 190 and the icon -193
    // to -157, a gap of 7.
    platform::SceneObject& gems = ui::CreateElement(island, "GemProgress", ui::RectSpec::At({0.5f, 0.5f}, {20, -10}, {340, 36}));
    ui::AddImage(gems, "bar_bg", PanelColor, ui::Raycast::Ignore);
    icon(island, "GemIcon", ui::RectSpec::At({0.5f, 0.5f}, {-175, -10}, {36, 36}), "IconGemGreen");
    progress._progressFillGems = &fillBar(gems);
    // Created after the fill, so the counter is drawn over it.
    progress._gemsCounterTxt = &label(gems, "Counter", ui::RectSpec::Fill(), 24);
    // Sits 42 units below the gem bar; both are 36 high, so 6 units stay between them.
    platform::SceneObject& artifacts =
        ui::CreateElement(island, "ArtifactProgress", ui::RectSpec::At({0.5f, 0.5f}, {20, -52}, {340, 36}));
    ui::AddImage(artifacts, "bar_bg", PanelColor, ui::Raycast::Ignore);
    icon(island, "ArtifactIcon", ui::RectSpec::At({0.5f, 0.5f}, {-175, -52}, {36, 36}), "IconMissionSellArtifacts");
    progress._progressFillArtifacts = &fillBar(artifacts);
    progress._artifactCounterTxt = &label(artifacts, "Counter", ui::RectSpec::Fill(), 24);
}

void buildBackpack(platform::SceneObject& hud) {
    platform::SceneObject& backpack = ui::CreateElement(hud, "Backpack", ui::RectSpec::At({1.0f, 0.5f}, {-20, -120}, {170, 60}));
    auto& display = backpack.AddComponent<UIBackpackDisplay>();
    display._capacityBg = &ui::AddImage(backpack, "backpack_bg", {}, ui::Raycast::Ignore);
    display._capacityBackpackTxt = &label(backpack, "Capacity", ui::RectSpec::Fill(), 30);
    display._capacityBackpackTxt->SetColor(platform::Color{0.1f, 0.1f, 0.1f, 1.0f});
    // Hangs from the backpack's bottom edge, as wide as the backpack, with its pivot at the top so
    // it grows downwards. The height is 0 until updateData sets it from the row count.
    platform::SceneObject& rows =
        ui::CreateElement(backpack, "Rows", ui::RectSpec{{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 1.0f}, {0, -6}, {0, 0}});
    rows.AddComponent<ui::VerticalLayoutGroup>().SetControlsChildCrossSize(true);
    display._itemCont = &rows;
    display._itemContRect = rows.GetComponent<ui::RectTransform>();
}

void buildBoosterTimer(platform::SceneObject& root) {
    ui::Place(root, ui::RectSpec::At({0.5f, 0.5f}, {0, 0}, {90, 90}));
    auto& timer = root.AddComponent<UiHudBoosterTimer>();
    // The scale-in works on this inner object, so the outer one that the layout places keeps its
    // own scale.
    platform::SceneObject& scaled = ui::CreateElement(root, "Root", ui::RectSpec::Fill());
    ui::AddImage(scaled, "timer_back", PanelColor, ui::Raycast::Ignore);
    // Starts full at 1, matching a booster with all its time left; the controller's Update lowers
    // it.
    timer._timeAmount = &ui::AddFilledImage(ui::CreateElement(scaled, "Ring", ui::RectSpec::Fill()), "timer_ring", Green,
                                            ui::FillMethod::Radial360, 1.0f, ui::Raycast::Ignore);
    timer._boosterIcon =
        &ui::AddImage(ui::CreateElement(scaled, "Icon", ui::RectSpec::Fill(14.0f)), "", {}, ui::Raycast::Ignore);
    timer._root = &scaled;
}

void buildBoosterTimers(platform::SceneObject& hud) {
    // The coin panel takes 20 to 90 below the top, so this strip at 100 leaves 10 units free.
    platform::SceneObject& timers = ui::CreateElement(hud, "BoosterTimers", ui::RectSpec::At({0.0f, 1.0f}, {20, -100}, {640, 90}));
    auto& row = timers.AddComponent<ui::HorizontalLayoutGroup>();
    row.SetSpacing(10.0f);
    row.SetChildAlignment(ui::TextAnchor::MiddleLeft);
    timers.AddComponent<UiHudBoosterTimersController>()._timersLayout = &timers;
}

}  // namespace

platform::SceneObject& BuildHud(platform::SceneObject& root) {
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::Canvas>().SetSortingOrder(10);   // under windows and pop-ups
    // The canvas always spans the screen; what is read and pressed stays clear of notches
    // and rounded corners.
    platform::SceneObject& safe = ui::CreateElement(root, "SafeArea", ui::RectSpec::Fill());
    safe.AddComponent<SafeArea>();
    buildCoins(safe);
    buildLevels(safe);
    buildIsland(safe);
    buildBoosterTimers(safe);
    buildBackpack(safe);   // it moves itself behind its siblings whenever it refreshes
    return safe;
}

// These names must match the template strings held by the displays, since the pools ask for
// templates by name.
void RegisterHudTemplates(platform::Templates& templates) {
    templates.Register("UIGoodsDisplayItem", buildGoodsRow);
    templates.Register("UIBackpackDisplayItem", buildBackpackRow);
    templates.Register("UiHudBoosterTimer", buildBoosterTimer);
}

}  // namespace Ostrivale::Game::UI
