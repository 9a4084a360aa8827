/*
 * Registers, by name, the builders that fill a bare root object with UI. The loading screen and
 * the test ads manager are built here; windows, HUD, booster buttons and popups add their own
 * through the functions called at the end. Both builders here work the same way: create child
 * objects, place them, then store pointers to the parts in the component that drives them, so its
 * references are set by the time building ends. Canvas sorting orders decide what covers what: 90
 * for test ads, 100 for the loading screen.
 */
#include "game/startup/game_templates.h"

#include "game/services/ads_manager.h"
#include "game/services/test_ad_stand.h"
#include "game/startup/game_scene_hud.h"
#include "game/startup/loading_screen.h"
#include "game/boosters/booster_button_templates.h"
#include "game/ui/hud_templates.h"
#include "game/ui/popup_templates.h"
#include "game/ui/window_templates.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_builder.h"
#include "wexmoorly/utils/behaviours/display_helpers.h"
#include "wexmoorly/utils/behaviours/text_effector.h"

namespace Ostrivale::Game {
namespace {

// One full-screen placeholder advertisement with its close button in the top-right corner.
platform::SceneObject& buildAdPanel(platform::SceneObject& parent, const std::string& name, const std::string& title,
                                    platform::Weak<platform::ui::Button>& closeButton) {
    namespace ui = platform::ui;
    platform::SceneObject& panel = parent.CreateChild(name);
    ui::Place(panel, ui::RectSpec::Fill());
    ui::AddImage(panel, name + "Background", platform::Color{0.08f, 0.08f, 0.1f, 0.92f});
    platform::SceneObject& label = panel.CreateChild("Title");
    ui::Place(label, ui::RectSpec::At({0.5f, 0.5f}, {0, 0}, {900, 120}));
    ui::AddText(label, title, 56);
    platform::SceneObject& close = panel.CreateChild("CloseButton");
    // The anchor (1, 1) is the panel's top-right corner, and the offset (-30, -30) moves the 90 by
    // 90 button left and down from it.
    ui::Place(close, ui::RectSpec::At({1.0f, 1.0f}, {-30, -30}, {90, 90}));
    ui::AddImage(close, "AdCloseButton", platform::Color{0.85f, 0.2f, 0.2f, 1.0f});
    platform::SceneObject& cross = close.CreateChild("Label");
    ui::Place(cross, ui::RectSpec::Fill());
    // The label covers the whole button, so it must not catch pointer hits itself; they have to
    // reach the button beneath.
    ui::AddText(cross, "X", 48).SetRaycastTarget(false);
    // The button goes back through the reference parameter because the return value is already
    // taken by the panel.
    closeButton = &close.AddComponent<ui::Button>();
    return panel;
}

void buildTestAdsManager(platform::SceneObject& root) {
    namespace ui = platform::ui;
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::Canvas>().SetSortingOrder(90);   // over the game, under the loading screen
    platform::SceneObject& standObject = root.CreateChild("TestAdStand");
    ui::Place(standObject, ui::RectSpec::Fill());
    auto& stand = standObject.AddComponent<Ads::TestAdStand>();
    // One call fills two fields of the stand: the panel root by return value, its close button
    // through the last argument.
    stand._interstitialRoot = &buildAdPanel(standObject, "Interstitial", "Test interstitial", stand._closeInterstitialButton);
    stand._rewardVideoRoot = &buildAdPanel(standObject, "RewardVideo", "Test reward video", stand._closeRewardVideoButton);
    root.AddComponent<TestAdsManager>()._testAdStand = &stand;
}

}  // namespace

void RegisterProjectTemplates(platform::Templates& templates) {
    templates.Register("LoadingScreen", [](platform::SceneObject& root) {
        namespace ui = platform::ui;
        root.AddComponent<ui::RectTransform>();
        root.AddComponent<ui::Canvas>().SetSortingOrder(100);   // over everything
        platform::SceneObject& background = root.CreateChild("Background");
        ui::Place(background, ui::RectSpec::Fill());
        ui::AddImage(background, "LoadingBackground", platform::Color{0.16f, 0.47f, 0.62f, 1.0f});
        // The background runs under notches and rounded corners; what must be read stays clear of them.
        platform::SceneObject& content = root.CreateChild("SafeArea");
        ui::Place(content, ui::RectSpec::Fill());
        content.AddComponent<SafeArea>();
        // The title's backing copy, built with it: a soft shadow just below and right.
        platform::SceneObject& titleShadow = content.CreateChild(Wexmoorly::Utils::TextEffector::_doubleTextName);
        // Same anchor and size as the title below, shifted 6 right and 6 down; move or resize one
        // and the other must follow.
        ui::Place(titleShadow, ui::RectSpec::At({0.5f, 0.6f}, {6, -6}, {800, 120}));
        ui::Text& shadowText = ui::AddText(titleShadow, "", 48);
        shadowText.SetColor(platform::Color{0.04f, 0.16f, 0.24f, 0.6f});
        shadowText.SetRaycastTarget(false);
        titleShadow.AddComponent<Wexmoorly::Utils::DoubleTextMark>();
        platform::SceneObject& title = content.CreateChild("Title");
        ui::Place(title, ui::RectSpec::At({0.5f, 0.6f}, {0, 0}, {800, 120}));
        ui::AddText(title, "<size=72>OSTRIVALE</size>", 48);
        // The shadow text has to exist by now, since the effector is given a pointer to it.
        title.AddComponent<Wexmoorly::Utils::TextEffector>().SetDoubleText(&shadowText);
        platform::SceneObject& bar = content.CreateChild("Bar");
        ui::Place(bar, ui::RectSpec::At({0.5f, 0.3f}, {0, 0}, {600, 36}));
        ui::AddImage(bar, "LoadingBarBack", platform::Color{0.05f, 0.12f, 0.18f, 1.0f});
        platform::SceneObject& fill = bar.CreateChild("Filling");
        // A margin of 4 on each side leaves a 592 by 28 filling in the 600 by 36 bar, so the back
        // shows as a frame.
        ui::Place(fill, ui::RectSpec::Fill(4.0f));
        // Starts at fill amount 0, an empty bar; SetProgressNormalizedValue later changes it
        // through the pointer stored below.
        ui::Image& filling = ui::AddFilledImage(fill, "LoadingBarFill", platform::Color{0.98f, 0.78f, 0.25f, 1.0f},
                                                ui::FillMethod::Horizontal, 0.0f);
        // The component belongs on the root, because LoadingScreenManager looks for it on the
        // object it instantiates.
        root.AddComponent<StartLoad::LoadingScreen>()._filling = &filling;
    });
    UI::RegisterWindowTemplates(templates);
    UI::RegisterHudTemplates(templates);
    RegisterGameHudTemplate(templates);
    Boosters::RegisterBoosterButtonTemplates(templates);
    templates.Register("TestAdsManager", buildTestAdsManager);
    UI::PopupManager::RegisterPopupTemplates(templates);
}

}  // namespace Ostrivale::Game
