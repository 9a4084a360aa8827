// The hero walks into the upgrade stall beside the start: the shop opens and holds the
// stick, a buy pays for the shovel's next level and counts for the upgrade mission, and
// closing the shop gives the stick back.
#include "island_walk.h"

#include "game/balance/balance_economy.h"
#include "game/balance/balance_game_value.h"
#include "game/progress/currency_progress.h"
#include "game/progress/inventory_progress.h"
#include "game/signals/project_signals.h"
#include "game/signals/scene_signals.h"
#include "game/ui/ui_window_upgrade_inventory.h"
#include "wexmoorly/utils/text_format.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

using namespace Ostrivale::Game;

namespace economy_scenario {
namespace {

constexpr double StartCoins = 1000.0;

struct UpgradeStallScenario : IslandScenario<Signals::SignalUIWindowShown, Signals::SignalUIAllWindowsHidden,
                                             Signals::SignalUpgraded, Other::SignalHapticFine> {
    // East from the start, straight at the stall's zone.
    bool walkIntoTheStall() {
        return WalkTo({4.0f, 2.0f}, 5.0f, [this] { return ShownWindow() != nullptr; });
    }
};

TEST_F(UpgradeStallScenario, TheShopHoldsTheStickSellsTheNextShovelLevelAndGivesTheStickBack) {
    BootWithCoins(StartCoins);
    const double price = game.Get<BalanceEconomy>().GetPriceOfUpgradeShovel(1);
    ASSERT_GT(price, 0.0);
    ASSERT_LE(price, StartCoins);
    EXPECT_EQ(Text("ShovelLevel"), "lvl.1");
    EXPECT_FALSE(Mission("sandy_cove_upgrade").MissionCompleted());

    ASSERT_TRUE(walkIntoTheStall()) << "no window opened; the hero stands at " << HeroAt().x << ", " << HeroAt().y;
    auto* shop = Shown<UI::UiWindowUpgradeInventory>();
    ASSERT_NE(shop, nullptr) << "the stall opened another window";
    EXPECT_EQ(game.Signals().Count<Signals::SignalUIWindowShown>(), 1);
    EXPECT_EQ(Windows().QueuedWindows().size(), 1u);

    // The stick is taken off the screen and the hero stands while the shop is open.
    EXPECT_FALSE(StickLive());
    EXPECT_FALSE(Live("Joystick"));
    const Vector2 standing = HeroAt();
    game.RunSeconds(1.0f);
    EXPECT_LT(glm::length(HeroAt() - standing), 0.02f);
    EXPECT_EQ(Windows().QueuedWindows().size(), 1u) << "standing in the zone asks for no second window";

    game.Tap("ShovelItem/UpgradeButton/Active");
    EXPECT_EQ(game.Get<StorageData::InventoryProgress>().ShovelLevel(), 1);
    EXPECT_DOUBLE_EQ(Coins(), StartCoins - price);
    ASSERT_EQ(game.Signals().Count<Signals::SignalUpgraded>(), 1);
    EXPECT_EQ(game.Signals().All<Signals::SignalUpgraded>().front().UpgradeType, UpgradeType::Shovel);
    EXPECT_EQ(game.Signals().Count<Other::SignalHapticFine>(), 1);
    EXPECT_EQ(Text("ShovelLevel"), "lvl.2");
    EXPECT_EQ(Text("Digging/Level"), "lvl. 2") << "the hero's dig button shows the new shovel";
    EXPECT_EQ(Text("UIGoodsDisplayItem/Count"), Wexmoorly::Utils::TextFormat::Number(StartCoins - price, "0"));
    EXPECT_EQ(Text("ShovelItem/Level"), "Level 2");
    // The upgrade mission counts the buy and offers its reward on the HUD.
    EXPECT_EQ(Mission("sandy_cove_upgrade").CurrentValue(), "1");
    EXPECT_TRUE(Mission("sandy_cove_upgrade").MissionCompleted());
    EXPECT_EQ(Text("Badge/Count"), "1");

    // A second buy in the same shop: a bigger backpack, shown on the HUD; the completed
    // mission counts no further.
    const double backpackPrice = game.Get<BalanceEconomy>().GetPriceOfUpgradeBackpack(1);
    ASSERT_LE(backpackPrice, StartCoins - price);
    game.Tap("BackpackItem/UpgradeButton/Active");
    EXPECT_EQ(game.Get<StorageData::InventoryProgress>().BackpackLevel(), 1);
    EXPECT_DOUBLE_EQ(Coins(), StartCoins - price - backpackPrice);
    EXPECT_EQ(Text("Backpack/Capacity"), "0/" + std::to_string(game.Get<BalanceGameValue>().GetBackpackCapacity(1)));
    EXPECT_EQ(game.Signals().Count<Signals::SignalUpgraded>(), 2);
    EXPECT_EQ(Mission("sandy_cove_upgrade").CurrentValue(), "1");

    game.Tap("Panel/CloseButton");
    game.RunFrames(2);
    EXPECT_EQ(ShownWindow(), nullptr);
    EXPECT_TRUE(Windows().QueuedWindows().empty());
    EXPECT_EQ(game.Signals().Count<Signals::SignalUIAllWindowsHidden>(), 1);
    ASSERT_TRUE(StickLive());

    // The stick walks the hero again: back to the start, out of the zone, and no new window.
    EXPECT_TRUE(WalkTo({2.0f, 2.0f}, 3.0f));
    EXPECT_EQ(ShownWindow(), nullptr);
    EXPECT_EQ(game.Signals().Count<Signals::SignalUIWindowShown>(), 1);

    // The level, the balance and the counted mission are saved.
    Restart();
    EXPECT_EQ(game.Get<StorageData::InventoryProgress>().ShovelLevel(), 1);
    EXPECT_EQ(game.Get<StorageData::InventoryProgress>().BackpackLevel(), 1);
    EXPECT_DOUBLE_EQ(Coins(), StartCoins - price - backpackPrice);
    EXPECT_TRUE(Mission("sandy_cove_upgrade").MissionCompleted());
}

TEST_F(UpgradeStallScenario, EveryEntryOpensAShopAndABuyWithoutTheCoinsChangesNothing) {
    // One coin short of the next detector level.
    FirstRun();
    const double detectorPrice = game.Get<BalanceEconomy>().GetPriceOfUpgradeDetector(1);
    BootWithCoins(detectorPrice - 1.0);
    ASSERT_TRUE(walkIntoTheStall());
    game.Tap("Panel/CloseButton");
    game.RunFrames(2);
    ASSERT_TRUE(WalkTo({2.0f, 2.0f}, 3.0f));
    ASSERT_TRUE(walkIntoTheStall()) << "a second entry opens the shop again";
    EXPECT_EQ(game.Signals().Count<Signals::SignalUIWindowShown>(), 2);

    // The detector's row offers no buy; a tap on its look does nothing.
    auto* shop = Shown<UI::UiWindowUpgradeInventory>();
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(Live("DetectorItem/UpgradeButton/Active"));
    EXPECT_TRUE(Live("DetectorItem/UpgradeButton/Inactive"));
    game.Tap("DetectorItem/UpgradeButton/Inactive");
    EXPECT_EQ(game.Get<StorageData::InventoryProgress>().DetectorLevel(), 0);
    EXPECT_DOUBLE_EQ(Coins(), detectorPrice - 1.0);
    EXPECT_EQ(game.Signals().Count<Signals::SignalUpgraded>(), 0);
    EXPECT_EQ(Mission("sandy_cove_upgrade").CurrentValue(), "0");
}

}  // namespace
}  // namespace economy_scenario
