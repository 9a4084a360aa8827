// The upgrade shop: its texts, row states, the buy and its order of events, and the shells.
#include "default_balance.h"
#include "game/signals/project_signals.h"
#include "game/signals/scene_signals.h"
#include "game/ui/ui_window_single_tool_upgrades.h"
#include "game/ui/ui_window_upgrade_inventory.h"
#include "wexmoorly/utils/text_format.h"
#include "window_scene.h"

#include <gtest/gtest.h>

using namespace Ostrivale::Game;
using namespace Ostrivale::Game::UI;
using State = UIButtonStateSwitcher::State;
using Wexmoorly::Utils::TextFormat;

namespace {

// Holds everything the shop reads and writes, so each test can set balances and levels directly
// and open the window on them.
struct UpgradeScene : ov_test::WindowScene {
    ov_test::DefaultBalance b;
    platform::SignalBus bus;
    StorageData::CurrencyProgressCont currencies;
    StorageData::InventoryProgress inventory;
    std::vector<std::string> fired;   // signals and refreshes in order

    UpgradeScene() {
        bus.DeclareSignal<Signals::SignalUpgraded>();
        bus.DeclareSignal<Other::SignalHapticFine>();
        bus.DeclareSignal<Other::SignalHapticBad>();
        // The type is logged as its number: 1 appears for the shovel and 2 for the detector in the
        // expected lists.
        connections += bus.Subscribe<Signals::SignalUpgraded>([this](const Signals::SignalUpgraded& s) {
            fired.push_back("upgraded " + std::to_string(static_cast<int>(s.UpgradeType)));
        });
        connections += bus.Subscribe<Other::SignalHapticFine>([this] { fired.push_back("fine"); });
        connections += bus.Subscribe<Other::SignalHapticBad>([this] { fired.push_back("bad"); });
    }
    // The record is a set of pointers into this scene, given in the order of the Data fields, so
    // the scene must outlive the windows opened with it.
    UiWindowUpgradeInventory::Data record() {
        return {&b.economy, &b.values, &inventory, &currencies, &b.progress, &bus};
    }
    UiWindowUpgradeInventory* open(std::any data) {
        return static_cast<UiWindowUpgradeInventory*>(manager->PushWindow(WindowId::InventoryUpgrade, std::move(data)));
    }
    UiWindowUpgradeInventory* open() { return open(record()); }
    static UiWindowUpgradeInventoryItem& row(UiWindowUpgradeInventory& w, const char* name) {
        return *w.Object().FindChild(std::string("Panel/") + name)->GetComponent<UiWindowUpgradeInventoryItem>();
    }
    // Dereferences a state that may be absent. Use it only on a window that has been filled, as a
    // fresh row has no state yet.
    static State state(UiWindowUpgradeInventoryItem& r) { return *r.UpgradeButton->CurrentState(); }
    // A row has more than one price text. An index beyond the list throws instead of reading past
    // its end.
    static std::string price(UiWindowUpgradeInventoryItem& r, size_t i = 0) { return r.UpdatePriceTxtList.at(i)->GetText(); }
    // Returns the button even while another state hides it, which lets a test press it where a tap
    // could not.
    static Wexmoorly::UI::OVCustomButton& buyButton(UiWindowUpgradeInventoryItem& r) {
        return *r.UpgradeButton->TryGetButton(State::Active);
    }
};

}  // namespace

TEST(UiWindowUpgradeInventory, DescribesEachToolsNextLevelAndItsPrice) {
    UpgradeScene s;
    UiWindowUpgradeInventory* w = s.open();
    auto& shovel = s.row(*w, "ShovelItem");
    auto& detector = s.row(*w, "DetectorItem");
    auto& backpack = s.row(*w, "BackpackItem");
    for (auto* r : {&shovel, &detector, &backpack}) {
        // The stored level is 0 and the text adds one.
        EXPECT_EQ(r->LevelTxt->GetText(), "Level 1");
        EXPECT_EQ(s.state(*r), State::Inactive);   // no coins
        EXPECT_EQ(s.price(*r, 0), s.price(*r, 1));   // every price text
    }
    // The custom format prints a literal blank before the one-decimal number.
    EXPECT_EQ(shovel.ValueTxt->GetText(), "Increase from  1.0 to <color=#88BE65> 1.1");
    // The backpack's whole numbers have no extra blank, unlike the one-decimal format above.
    EXPECT_EQ(backpack.ValueTxt->GetText(), "Increase from 10 to <color=#88BE65>15");
    // Display values are asked for by stored level, so 0 is what the player has and 1 is what the
    // upgrade gives. The price of that step is also the one for level 1.
    EXPECT_EQ(detector.ValueTxt->GetText(),
              TextFormat::Format("Increase from {0: 0.0} to <color=#88BE65>{1: 0.0}", s.b.values.Display_GetDetectorValue(0),
                                 s.b.values.Display_GetDetectorValue(1)));
    EXPECT_EQ(s.price(shovel), TextFormat::Number(s.b.economy.GetPriceOfUpgradeShovel(1), "0"));
    EXPECT_EQ(s.price(detector), TextFormat::Number(s.b.economy.GetPriceOfUpgradeDetector(1), "0"));
    EXPECT_EQ(s.price(backpack), TextFormat::Number(s.b.economy.GetPriceOfUpgradeBackpack(1), "0"));
}

TEST(UiWindowUpgradeInventory, ABuyWithExactlyThePricePaysRaisesTheLevelAndIsAnnounced) {
    UpgradeScene s;
    const double price = s.b.economy.GetPriceOfUpgradeShovel(1);
    // Paying the exact price leaves 0, which makes the later Inactive state certain as long as the
    // next price is above 0.
    s.currencies.General().SetValue(price);
    UiWindowUpgradeInventory* w = s.open();
    auto& shovel = s.row(*w, "ShovelItem");
    ASSERT_EQ(s.state(shovel), State::Active);
    // The first refresh after paying still shows the old level with the lower balance.
    platform::Connections probes;
    // Both probes are added after the window has opened and read the label as it stands when they
    // run. The label in each entry tells whether the level had been raised by then.
    probes += s.currencies.General().OnChanged.Subscribe(
        [&] { s.fired.push_back("paid: " + shovel.LevelTxt->GetText()); });
    probes += s.inventory.OnShovelProgressChanged.Subscribe([&] { s.fired.push_back("level: " + shovel.LevelTxt->GetText()); });

    ASSERT_TRUE(s.tap(*shovel.UpgradeButton->Object().FindChild("Active")));
    EXPECT_EQ(s.currencies.General().Value(), 0.0);
    EXPECT_EQ(s.inventory.ShovelLevel(), 1);
    // The coins go first, with the label still at Level 1. Then the level rises and the label
    // reads Level 2, and only then come the upgrade signal and the fine haptic. Listeners to the
    // upgrade signal can therefore count on both the balance and the level being final.
    EXPECT_EQ(s.fired, (std::vector<std::string>{"paid: Level 1", "level: Level 2", "upgraded 1", "fine"}));
    EXPECT_EQ(s.state(shovel), State::Inactive);
    // Explains the Inactive state above: a next level that cost nothing would be affordable with
    // an empty balance.
    EXPECT_GT(s.b.economy.GetPriceOfUpgradeShovel(2), 0.0);
    EXPECT_EQ(s.price(shovel), TextFormat::Number(s.b.economy.GetPriceOfUpgradeShovel(2), "0"));
}

TEST(UiWindowUpgradeInventory, ABuyWithoutEnoughCoinsChangesNothing) {
    UpgradeScene s;
    const double price = s.b.economy.GetPriceOfUpgradeBackpack(1);
    // One coin short, the nearest whole amount that must be refused.
    s.currencies.General().SetValue(price - 1);
    UiWindowUpgradeInventory* w = s.open();
    auto& backpack = s.row(*w, "BackpackItem");
    EXPECT_EQ(s.state(backpack), State::Inactive);
    s.buyButton(backpack).OnClick.Invoke();   // as if the hidden buy button were pressed
    // The handler checks the balance itself and does not rely on the button being hidden. The bad
    // haptic is its sole answer.
    EXPECT_EQ(s.fired, std::vector<std::string>{"bad"});
    EXPECT_EQ(s.currencies.General().Value(), price - 1);
    EXPECT_EQ(s.inventory.BackpackLevel(), 0);
}

TEST(UiWindowUpgradeInventory, DetectorAndBackpackStopAtTheirMaximumTheShovelNever) {
    UpgradeScene s;
    const int detectorMax = s.b.settings.BalanceGameValuesSettings.DetectorMaxLevel;
    const int backpackMax = s.b.settings.BalanceGameValuesSettings.BackpackMaxLevel;
    // One step below the maximum, so a single buy takes the detector to its limit, while the
    // backpack starts at its own.
    s.inventory.SetDetectorLevel(detectorMax - 1);
    s.inventory.SetBackpackLevel(backpackMax);
    s.inventory.SetShovelLevel(backpackMax + 50);   // far beyond the others' maximum
    // Enough for the detector's last level and the shovel's next one, which is 51 above
    // backpackMax because the stored level is 50 above it. After the detector is paid for, the
    // shovel can still be afforded and must stay Active.
    s.currencies.General().SetValue(s.b.economy.GetPriceOfUpgradeDetector(detectorMax) +
                                    s.b.economy.GetPriceOfUpgradeShovel(backpackMax + 51));
    UiWindowUpgradeInventory* w = s.open();
    auto& detector = s.row(*w, "DetectorItem");
    ASSERT_EQ(s.state(detector), State::Active);
    ASSERT_TRUE(s.tap(*detector.UpgradeButton->Object().FindChild("Active")));
    // The maximum is a stored level, so the label below reads one more than it.
    EXPECT_EQ(s.inventory.DetectorLevel(), detectorMax);
    EXPECT_EQ(s.state(detector), State::Max);
    EXPECT_EQ(detector.LevelTxt->GetText(), "Level " + std::to_string(detectorMax + 1));
    // The texts still describe the next step.
    EXPECT_EQ(s.price(detector), TextFormat::Number(s.b.economy.GetPriceOfUpgradeDetector(detectorMax + 1), "0"));
    EXPECT_EQ(s.state(s.row(*w, "BackpackItem")), State::Max);
    EXPECT_EQ(s.state(s.row(*w, "ShovelItem")), State::Active);
    // The rows already at their limit or not tapped have announced nothing.
    EXPECT_EQ(s.fired, (std::vector<std::string>{"upgraded 2", "fine"}));
}

TEST(UiWindowUpgradeInventory, AWrongRecordIsReportedAndTheWindowCanStillBeClosed) {
    UpgradeScene s;
    platform::LogCapture log;
    UiWindowUpgradeInventory* w = s.open(std::string("not the record"));
    EXPECT_EQ(log.Count("ERROR#fdsfccf90dfsdds"), 1);
    EXPECT_TRUE(w->IsShown());
    EXPECT_EQ(s.row(*w, "ShovelItem").LevelTxt->GetText(), "");   // as the template made it
    // The tap below runs a frame, after which the raw pointer w may no longer be used. The weak
    // handle can still be asked whether the window is gone.
    platform::Weak<UiWindowUpgradeInventory> window(w);   // closing destroys the window at the frame's end
    ASSERT_TRUE(s.tap(*w->Object().FindChild("Panel/CloseButton")));
    EXPECT_TRUE(window.Expired());
    EXPECT_EQ(s.lastClosed, 1);
}

TEST(UiWindowUpgradeInventory, QueuedWindowsFillThemselvesWhenTheirTurnComes) {
    UpgradeScene s;
    UiWindowUpgradeInventory* first = s.open();
    UiWindowUpgradeInventory* second = s.open();
    // Still empty while waiting: pushing a window stores its record but does not fill the texts.
    EXPECT_EQ(s.row(*second, "ShovelItem").LevelTxt->GetText(), "");
    // Changed while the second window waits. Level 3 below proves that the values are read when it
    // is shown and not when it was queued.
    s.inventory.SetShovelLevel(2);
    // No frame runs before the next check, so closing the first window must show the second within
    // this call.
    first->Close();
    EXPECT_EQ(s.row(*second, "ShovelItem").LevelTxt->GetText(), "Level 3");
    EXPECT_EQ(s.shown, 2);
}

TEST(SingleToolUpgradeWindows, AcceptOnlyTheirOwnRecordAndStayInert) {
    UpgradeScene s;
    platform::LogCapture log;
    // Builds a window straight from its template and puts it under the manager's Windows object.
    // The manager does not queue it, so the test calls Show and Close itself.
    auto make = [&](const char* name) {
        auto tree = s.t.Engine().GetTemplates().Build(name);
        platform::SceneObject& windows = *s.manager->Object().FindChild("Windows");
        return windows.GetScene()->Adopt(std::move(tree), &windows).GetComponent<WindowBase>();
    };
    WindowBase* shovel = make("UIWindowShovelUpgrade");
    WindowBase* detector = make("UIWindowDetectorUpgrade");
    WindowBase* backpack = make("UIWindowBackpackUpgrade");
    // Each window gets its own Data type, and none of the three may report an error.
    shovel->Show(UIWindowShovelUpgrade::Data{});
    detector->Show(UIWindowDetectorUpgrade::Data{});
    backpack->Show(UIWindowBackpackUpgrade::Data{});
    EXPECT_TRUE(log.Lines().empty());
    for (WindowBase* w : {shovel, detector, backpack}) {
        EXPECT_TRUE(w->IsShown());
        // The press reaches the button and still leaves the window open, so it has to be closed
        // from code below.
        ASSERT_TRUE(s.tap(*w->Object().FindChild("Panel/CloseButton")));
        EXPECT_TRUE(w->IsShown()) << w->Name();   // nothing is wired
        w->Close();
    }
    // The Data types are distinct even though both are created empty here, so the record of
    // another tool must be told apart and reported once.
    shovel->Show(UIWindowBackpackUpgrade::Data{});
    EXPECT_EQ(log.Count("ERROR#fds90dfsdds"), 1);
}
