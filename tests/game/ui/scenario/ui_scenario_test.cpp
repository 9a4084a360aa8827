// The interface in the running game, headless, on the first default island: windows
// asked for through the bus, the upgrade shop, the next-island question, pop-ups and the
// HUD, with golden dumps of the interface.
//
// The hero walking into the upgrade stall or onto the finish point is stood in for by the
// window requests those fire.
#include "game_harness.h"
#include "game/balance/balance_economy.h"
#include "game/progress/currency_progress.h"
#include "game/progress/inventory_progress.h"
#include "game/signals/project_signals.h"
#include "game/signals/scene_signals.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "game/hero/hero_control_panels.h"
#include "game/ui/popup_manager.h"
#include "game/ui/ui_button_state_switcher.h"
#include "game/ui/window_manager.h"
#include "platform/runtime/log.h"
#include "platform/scene/scene.h"
#include "platform/text/font.h"
#include "platform/text/text_layout.h"
#include "platform/ui/pointer_driver.h"
#include "platform/ui/text.h"
#include "platform/ui/tree_dump.h"
#include "platform/ui/ui_module.h"
#include "wexmoorly/utils/text_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <fstream>
#include <sstream>

using namespace Ostrivale::Game;
using namespace Ostrivale::Game::UI;

namespace {

// Boots the game and listens to its scene bus for the whole test. The members are destroyed in
// reverse order, so the connections go before the harness through which the buses are reached.
struct UiGame {
    ov_test::GameHarness h;
    platform::Connections connections;
    int windowShown = 0;
    int allHidden = 0;

    UiGame() {
        h.Boot();
        watchWindows();
    }
    // Both handlers capture this, so a UiGame has to stay where it was built. Counting starts
    // after Boot, so windows shown during the boot are not in the numbers.
    void watchWindows() {
        connections += sceneBus().Subscribe<Signals::SignalUIWindowShown>([this] { ++windowShown; });
        connections += sceneBus().Subscribe<Signals::SignalUIAllWindowsHidden>([this] { ++allHidden; });
    }
    // Both buses are resolved on every call and not kept as references, because the running scene
    // can be replaced during a test.
    platform::SignalBus& sceneBus() { return h.Scene().Resolve<platform::SignalBus>(); }
    platform::SignalBus& projectBus() { return h.Project().Resolve<platform::SignalBus>(); }
    // The cast goes to a reference, so it throws std::bad_cast if the container hands out another
    // implementation of the interface.
    WindowManager& windows() { return dynamic_cast<WindowManager&>(h.Project().Resolve<IWindowManager>()); }
    platform::ui::UiModule& ui() { return *h.Engine().Module<platform::ui::UiModule>(); }
    // What the HUD shows stands in its safe area.
    platform::SceneObject& hud() { return *h.Engine().ActiveScene()->Find("HUD/SafeArea"); }
    // The HUD is looked up again on each call. That lets the same helper read the new HUD after
    // the next island has loaded. The path starts below the safe area and must name an element
    // with a Text.
    std::string hudText(const char* path) { return hud().FindChild(path)->GetComponent<platform::ui::Text>()->GetText(); }
    // The front of the queue is the window on screen, and those behind it wait for their turn.
    // Call it only while something is queued, which means after a request has had its frame.
    WindowBase& shownWindow() {
        auto queued = windows().QueuedWindows();
        EXPECT_FALSE(queued.empty());
        return *queued.front();
    }
    // Keeps the result of the tap, then runs one frame so that what the click caused, such as a
    // close, is visible to the caller. Each tap has its own driver, so no pointer state passes
    // from one to the next.
    bool tap(platform::SceneObject& element) {
        platform::ui::PointerDriver touch(ui());
        const bool ok = touch.Tap(element);
        h.RunFrames(1);
        return ok;
    }
    // Only fires the request. The tests run at least one frame before they look at the window.
    void requestWindow(WindowId id) { sceneBus().Fire(SignalRequestToShowWindow(id)); }
};

// A file that cannot be opened reads as an empty string, so a missing golden file shows up as a
// failed comparison with the full dump in the message.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// OV_UPDATE_GOLDEN=1 rewrites the golden file from the run.
void expectGolden(const std::string& dump, const std::string& name) {
    const std::string path = std::string(OV_TEST_DATA_DIR) + "/" + name;
    // The stream is a temporary that closes at the end of this statement, so the next line already
    // reads the complete new file. Only the variable's presence counts: setting it to 0 rewrites
    // the file as well.
    if (std::getenv("OV_UPDATE_GOLDEN")) std::ofstream(path) << dump;
    EXPECT_EQ(dump, readFile(path)) << "dump:\n" << dump;
}

}  // namespace

TEST(InterfaceScenario, ThreeUpgradeStallEntriesShowThreeWindowsOneAfterAnother) {
    UiGame g;
    // The three requests carry the same id and arrive before any frame runs. They must become
    // three queue entries and not be merged into one.
    for (int i = 0; i < 3; ++i) g.requestWindow(WindowId::InventoryUpgrade);
    g.h.RunFrames(1);
    ASSERT_EQ(g.windows().QueuedWindows().size(), 3u);
    // Three are queued but only the first has been shown.
    EXPECT_EQ(g.windowShown, 1);
    // Each pass closes the front window, and the frame inside tap brings up the next. The shown
    // count therefore reads 1, 2, 3 at the start of the passes.
    for (int shown = 1; shown <= 3; ++shown) {
        WindowBase& window = g.shownWindow();
        EXPECT_TRUE(window.IsShown());
        EXPECT_EQ(g.windowShown, shown);
        // Read before the close, so it is still 0 on the third pass. Only closing the last window
        // may raise it.
        EXPECT_EQ(g.allHidden, 0);
        ASSERT_TRUE(g.tap(*window.Object().FindChild("Panel/CloseButton")));
    }
    EXPECT_EQ(g.windowShown, 3);
    EXPECT_EQ(g.allHidden, 1);
    EXPECT_TRUE(g.windows().QueuedWindows().empty());
}

TEST(InterfaceScenario, ABuyWithCoinsEqualToThePriceRaisesTheLevelAndTheHudFollows) {
    UiGame g;
    int upgraded = 0;
    g.connections += g.sceneBus().Subscribe<Signals::SignalUpgraded>([&](const Signals::SignalUpgraded& s) {
        EXPECT_EQ(s.UpgradeType, UpgradeType::Shovel);
        ++upgraded;
    });
    auto& coins = g.h.Project().Resolve<StorageData::CurrencyProgressCont>().General();
    auto& inventory = g.h.Project().Resolve<StorageData::InventoryProgress>();
    // The price is asked for by the level being bought: the stored level is 0, so the first
    // upgrade is 1. The HUD shows the stored level plus one, hence lvl.1 before the buy and lvl.2
    // after it.
    const double price = g.h.Scene().Resolve<BalanceEconomy>().GetPriceOfUpgradeShovel(1);
    // Exactly the price is the edge case: a strict comparison in the shop would refuse this buy.
    coins.SetValue(price);
    // No frame runs between the change and this read, so the HUD has to follow the balance at
    // once.
    EXPECT_EQ(g.hudText("Coins/UIGoodsDisplayItem/Count"), Wexmoorly::Utils::TextFormat::Number(price, "0"));
    EXPECT_EQ(g.hudText("Levels/ShovelLevel"), "lvl.1");

    g.requestWindow(WindowId::InventoryUpgrade);
    g.h.RunFrames(1);
    platform::SceneObject& row = *g.shownWindow().Object().FindChild("Panel/ShovelItem");
    // Taken before the buy and read again after it, which works because buying leaves the window
    // open.
    auto* buy = row.FindChild("UpgradeButton")->GetComponent<UIButtonStateSwitcher>();
    ASSERT_EQ(buy->CurrentState(), UIButtonStateSwitcher::State::Active);
    // The tap goes to the child of the Active state, since that is the object carrying the button.
    ASSERT_TRUE(g.tap(*row.FindChild("UpgradeButton/Active")));
    EXPECT_EQ(coins.Value(), 0.0);
    EXPECT_EQ(inventory.ShovelLevel(), 1);
    // With a balance of 0 the next level is out of reach, so the row must leave the Active state
    // by itself.
    EXPECT_EQ(buy->CurrentState(), UIButtonStateSwitcher::State::Inactive);
    EXPECT_EQ(upgraded, 1);
    EXPECT_EQ(g.hudText("Levels/ShovelLevel"), "lvl.2");
    EXPECT_EQ(g.hudText("Coins/UIGoodsDisplayItem/Count"), "0");
}

TEST(InterfaceScenario, YesInTheNextIslandWindowLoadsTheNextIslandOnce) {
    UiGame g;
    int loadRequests = 0;
    // The load request travels on the project bus, while window requests go through the scene bus.
    g.connections += g.projectBus().Subscribe<Signals::SignalRequestToLoadNextIsland>([&] { ++loadRequests; });
    EXPECT_EQ(g.hudText("Island/Name"), "ISLAND 1");
    g.requestWindow(WindowId::FinishPointMessage);
    g.h.RunFrames(1);
    ASSERT_TRUE(g.tap(*g.shownWindow().Object().FindChild("Panel/YesButton")));
    EXPECT_EQ(loadRequests, 1);
    EXPECT_EQ(g.allHidden, 1);
    // These frames give the load time to finish and would also expose a second request, so the
    // count is checked again below.
    g.h.RunFrames(3);
    EXPECT_EQ(loadRequests, 1);
    // The scene name is the same for both islands, so the island's name on the HUD is what proves
    // the change.
    EXPECT_EQ(g.h.Engine().ActiveSceneName(), "Game");
    EXPECT_EQ(g.hudText("Island/Name"), "ISLAND 2");
    EXPECT_TRUE(g.windows().QueuedWindows().empty());
}

TEST(InterfaceScenario, ThreePopupsFollowOneAnotherEvery195Seconds) {
    UiGame g;
    using PopupManager::RequestToShowPopupSignal;
    // All three are fired before the first frame, so the second and third have to wait in line.
    for (const char* text : {"ONE", "TWO", "THREE"})
        g.projectBus().Fire(RequestToShowPopupSignal(PopupType::Simple, text, 1.5f));
    auto& popups = dynamic_cast<PopupManager::PopupManager&>(g.h.Project().Resolve<PopupManager::IPopupManager>());
    // Keyed by the text and not by the pop-up object, since a pool may show several texts with one
    // object. The value is the engine time at which the text was first seen.
    std::map<std::string, double> firstShown;
    // At 60 frames a second this is 8 seconds. The third pop-up is due 2 * 1.95 = 3.9 seconds
    // after the first, so there is room to spare.
    for (int frame = 0; frame < 8 * 60; ++frame) {
        // Stepping a single frame at a time keeps the error of each recorded time within one
        // frame.
        g.h.RunFrames(1);
        for (PopupManager::PopupBase* p : popups.Pool(PopupType::Simple))
            if (p->IsShowing() && !firstShown.contains(p->_text->GetText()))
                firstShown[p->_text->GetText()] = g.h.Engine().GetTime().time;
    }
    // Must hold before the lookups below, because operator[] would quietly insert a time of 0 for
    // a text that never appeared.
    ASSERT_EQ(firstShown.size(), 3u);
    const double frame = ov_test::GameHarness::kFrame;
    for (const auto& [a, b] : {std::pair{"ONE", "TWO"}, std::pair{"TWO", "THREE"}}) {
        // A pop-up can only appear on a frame, so the gap is 1.95 seconds or up to one frame
        // longer. The 1e-4 absorbs floating-point rounding on both sides.
        EXPECT_GE(firstShown[b] - firstShown[a], 1.95 - 1e-4) << a << b;
        EXPECT_LE(firstShown[b] - firstShown[a], 1.95 + frame + 1e-4) << a << b;
    }
}

TEST(InterfaceScenario, GoldenDumpsOfTheHudAndEachWindow) {
    UiGame g;
    // Lets the interface settle, so the dump does not catch it halfway through its first frames.
    g.h.RunFrames(30);
    expectGolden(platform::ui::DumpTree(g.ui()), "hud.dump.txt");
    g.requestWindow(WindowId::InventoryUpgrade);
    g.h.RunFrames(30);   // the blackout has faded in
    expectGolden(platform::ui::DumpTree(g.ui()), "upgrade_window.dump.txt");
    // The shop has to close first. With it still open, the question would wait behind it in the
    // queue and the last dump would show the wrong window.
    g.shownWindow().Close();
    g.requestWindow(WindowId::FinishPointMessage);
    g.h.RunFrames(30);
    expectGolden(platform::ui::DumpTree(g.ui()), "next_island_window.dump.txt");
}

// One HUD root holds the displays, the mission corner and the hero's two panels, and all of
// them move with the safe area.
// The HUD's readouts as the renderer lays their texts out, at values a long play reaches: an
// eight-digit coin balance, a shovel at level 23 and a detector at 999 each read beside their
// own icon, clear of the next one and inside their panel.
TEST(InterfaceScenario, TheHudsReadoutsStayBesideTheirIconsInsideTheirPanelsAtBigValues) {
    UiGame g;
    g.h.Project().Resolve<StorageData::CurrencyProgressCont>().General().SetValue(12345678.0);
    auto& inventory = g.h.Project().Resolve<StorageData::InventoryProgress>();
    // Levels are stored one below what the HUD shows: 22 reads as lvl.23 and 998 as lvl.999.
    inventory.SetShovelLevel(22);
    inventory.SetDetectorLevel(998);
    g.h.RunFrames(1);
    // The measurements below mean something only if these long texts are really on the HUD, so a
    // mismatch ends the test here.
    ASSERT_EQ(g.hudText("Coins/UIGoodsDisplayItem/Count"), "12345678");
    ASSERT_EQ(g.hudText("Levels/ShovelLevel"), "lvl.23");
    ASSERT_EQ(g.hudText("Levels/DetectorLevel"), "lvl.999");
    const std::unique_ptr<platform::text::Font> font = platform::text::Font::Load(platform::text::Font::DefaultPath());
    ASSERT_NE(font, nullptr);
    // Returns a copy of the element's screen rectangle. The path has to lead to an element that
    // has a RectTransform with a rectangle to give.
    auto rectOf = [&](const std::string& path) {
        return *g.hud().FindChild(path)->GetComponent<platform::ui::RectTransform>()->ScreenRect();
    };
    struct Readout {
        const char* text;
        const char* ownIcon;
        float rightLimit;   // the next icon, or the panel's edge
    };
    // Each readout is bounded on the right by what comes next: the coins by their panel's edge,
    // the shovel level by the left side of the detector icon, and the detector level by the edge
    // of the Levels panel.
    const Readout readouts[] = {
        {"Coins/UIGoodsDisplayItem/Count", "Coins/UIGoodsDisplayItem/Icon", rectOf("Coins").Max().x},
        {"Levels/ShovelLevel", "Levels/ShovelIcon", rectOf("Levels/DetectorIcon").min.x},
        {"Levels/DetectorLevel", "Levels/DetectorIcon", rectOf("Levels").Max().x},
    };
    for (const Readout& r : readouts) {
        const auto* text = g.hud().FindChild(r.text)->GetComponent<platform::ui::Text>();
        // The glyphs are measured and not the element's rectangle, because text can run past the
        // box it is laid out in.
        const platform::text::TextBlock block = platform::text::LayoutText(*font, *text, rectOf(r.text));
        // Guards the call to front() just below.
        ASSERT_FALSE(block.glyphs.empty()) << r.text;
        // A readout that wrapped to a second line could pass the width checks while looking
        // broken.
        EXPECT_EQ(block.lineCount, 1) << r.text;
        // Both edges start at the first glyph's left side and the loop widens them. Glyphs
        // spanning 10 to 18 and 19 to 27 give left 10 and right 27.
        float left = block.glyphs.front().rect.min.x, right = left;
        for (const auto& glyph : block.glyphs) {
            left = std::min(left, glyph.rect.min.x);
            right = std::max(right, glyph.rect.Max().x);
        }
        EXPECT_GT(left, rectOf(r.ownIcon).Max().x) << r.text << " runs into its own icon";
        EXPECT_LT(right, r.rightLimit) << r.text << " runs into the next icon or out of its panel";
    }
}

TEST(InterfaceScenario, TheHudHoldsTheHerosPanelsAndTheMissionCornerInsideTheSafeArea) {
    UiGame g;
    platform::Scene& scene = *g.h.Engine().ActiveScene();
    // Objects with two of these names do exist under the safe area, as the next loop checks. Here
    // the bare names must find nothing, which shows there is no second copy at the top of the
    // scene.
    for (const char* gone : {"JoystickInput", "HeroModeInput", "HudMissions"}) EXPECT_EQ(scene.Find(gone), nullptr) << gone;
    for (const char* part : {"JoystickInput/Joystick", "HeroModeInput/ModePanel/Digging", "Missions/MissionButton", "Coins"})
        EXPECT_NE(g.hud().FindChild(part), nullptr) << part;
    // Returns the result unopened, so both measurements can be asserted to exist before they are
    // used.
    auto screenRect = [&](const char* path) { return g.hud().FindChild(path)->GetComponent<platform::ui::RectTransform>()->ScreenRect(); };
    const auto digBefore = screenRect("HeroModeInput/ModePanel/Digging");
    const auto coinsBefore = screenRect("Coins");
    ASSERT_TRUE(digBefore && coinsBefore);

    // The rectangle spans x 40 to 1240 and y 30 to 680. On a 1280 by 720 screen that leaves
    // margins of 40 left, 30 top, 40 right and 40 bottom, which are the shifts expected below.
    g.ui().SetSafeArea(platform::ui::Rect{{40.0f, 30.0f}, {1200.0f, 650.0f}});   // notch and rounded corners
    g.h.RunFrames(2);
    const auto digAfter = screenRect("HeroModeInput/ModePanel/Digging");
    const auto coinsAfter = screenRect("Coins");
    ASSERT_TRUE(digAfter && coinsAfter);
    // Anchored bottom-right and top-left: each moves in by the safe area's margin there.
    EXPECT_NEAR(digAfter->min.x - digBefore->min.x, -40.0f, 0.5f);
    // The bottom margin is 720 - 680 = 40, so the panel moves up by 40 and not by the 30 of the
    // top margin.
    EXPECT_NEAR(digAfter->min.y - digBefore->min.y, -40.0f, 0.5f);
    EXPECT_NEAR(coinsAfter->min.x - coinsBefore->min.x, 40.0f, 0.5f);
    EXPECT_NEAR(coinsAfter->min.y - coinsBefore->min.y, 30.0f, 0.5f);
    // The mode buttons still take their taps.
    g.h.Tap("Digging");
    // Tapped at the new place, so this also shows that hit testing moved along with the picture.
    EXPECT_EQ(g.h.Scene().Resolve<HeroModeInput>().CurrentState(), HeroState::Digging);
}

// The buried button's tap asks for the launch; here the request is fired as the tap fires it.
TEST(InterfaceScenario, ALaunchedBoosterRunsItsTimeWithItsRingHalfEmptyHalfWay) {
    UiGame g;
    g.sceneBus().Fire(Boosters::RequestToLaunchBoosterSignal(Boosters::BoosterTag::Magnet));
    // Half of a run of 30 * 60 = 1800 frames.
    g.h.RunFrames(15 * 60);
    auto* timers = g.hud().FindChild("BoosterTimers");
    // Timers of boosters that are not running stay inactive, so the active child is the one
    // belonging to the Magnet.
    platform::SceneObject* shown = nullptr;
    for (const auto& child : timers->Children())
        if (child->ActiveSelf()) shown = child.get();
    ASSERT_NE(shown, nullptr);
    const float ring = shown->FindChild("Root/Ring")->GetComponent<platform::ui::Image>()->FillAmount();
    // The tolerance is one and a half frames out of 1800, about 0.0008. It allows for the launch
    // counting from a neighbouring frame but not for a wrong duration.
    EXPECT_NEAR(ring, 0.5f, 1.5f / (30 * 60));
    // Runs the second half and two frames more, so the end has certainly been passed when the
    // timers are checked.
    g.h.RunFrames(15 * 60 + 2);
    for (const auto& child : timers->Children()) EXPECT_FALSE(child->ActiveSelf());
}
