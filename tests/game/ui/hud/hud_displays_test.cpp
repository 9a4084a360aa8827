// The HUD's coin, level, island and backpack displays against the records they show.
#include "game/ui/ui_backpack_display.h"
#include "game/ui/ui_goods_display.h"
#include "game/ui/ui_hud_island_progress.h"
#include "hud_scene.h"
#include "platform/runtime/log.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Ostrivale::Game;
using namespace Ostrivale::Game::UI;
using ov_test::HudScene;

// No frame is stepped between setting a value and reading the text, so the row has to follow the
// currency record at once, not on the next update.
TEST(UIGoodsDisplayManager, ShowsCoinsAsAWholeNumberWithTheCurrencyIcon) {
    HudScene s;
    auto& display = s.Get<UIGoodsDisplayManager>("Coins");
    UIGoodsDisplayItem* row = display.RowOf(CurrencyTag::General);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->CounterText()->GetText(), "0");
    EXPECT_EQ(row->_icon->SpriteId(), "IconCoin");
    EXPECT_EQ(row->Object().SiblingIndex(), 0);
    s.currencies.General().SetValue(1234.6);
    EXPECT_EQ(row->CounterText()->GetText(), "1235");
    s.currencies.General().SetValue(0.5);
    EXPECT_EQ(row->CounterText()->GetText(), "1");   // display halves go away from zero
    // 20 rows made once; one shown.
    const auto rows = s.hud->FindChild("Coins")->GetComponentsInChildren<UIGoodsDisplayItem>(true);
    // Passing true also collects inactive rows, which gives the whole pool of 20. The call below
    // leaves them out and finds just the coin row.
    EXPECT_EQ(rows.size(), 20u);
    EXPECT_EQ(s.hud->FindChild("Coins")->GetComponentsInChildren<UIGoodsDisplayItem>().size(), 1u);
}

// The records count levels from zero and the texts from one, so a stored 4 reads "lvl.5" and a
// stored 49 reads "lvl.50".
TEST(UIInventoryProgressDisplay, ShowsTheLevelsCountedFromOne) {
    HudScene s;
    EXPECT_EQ(s.Text("Levels/ShovelLevel"), "lvl.1");
    EXPECT_EQ(s.Text("Levels/DetectorLevel"), "lvl.1");
    s.inventory.SetShovelLevel(4);
    s.inventory.SetDetectorLevel(49);
    EXPECT_EQ(s.Text("Levels/ShovelLevel"), "lvl.5");
    EXPECT_EQ(s.Text("Levels/DetectorLevel"), "lvl.50");
}

TEST(UINameIslandDisplay, NamesTheIslandByItsNumber) {
    HudScene s;
    EXPECT_EQ(s.Text("Island/Name"), "ISLAND 1");
}

TEST(UiHudIslandProgress, CountsTowardsTheTargetsAndSaysDoneWhenMet) {
    struct Case {
        int done, target;
        const char* text;
        float fill;
    };
    // Describe is static and needs no scene. The fill is done / target, left unclamped (12 of 10
    // gives 1.2), while a target of zero skips the division and counts as met whatever was found.
    const Case cases[] = {
        {0, 10, "0 / <color=yellow>10", 0.0f},
        {9, 10, "9 / <color=yellow>10", 0.9f},
        {10, 10, "<size=38>DONE", 1.0f},
        {12, 10, "<size=38>DONE", 1.2f},   // the image clamps the fill
        {0, 0, "<size=38>DONE", 1.0f},     // nothing to find: met, full, never 0/0
        {3, 0, "<size=38>DONE", 1.0f},
    };
    for (const Case& c : cases) {
        const auto shown = UiHudIslandProgress::Describe(c.done, c.target);
        EXPECT_EQ(shown.Text, c.text) << c.done << "/" << c.target;
        EXPECT_FLOAT_EQ(shown.Fill, c.fill) << c.done << "/" << c.target;
        EXPECT_FALSE(std::isnan(shown.Fill));
    }
}

TEST(UiHudIslandProgress, FollowsTheCollectedGems) {
    HudScene s;
    const int target = s.b.economy.GetIslandTargetGemAmount();
    // With a target of 1 the step to target - 1 would add no gems, and the partial state checked
    // below would not exist.
    ASSERT_GT(target, 1);
    EXPECT_EQ(s.Text("Island/GemProgress/Counter"), "0 / <color=yellow>" + std::to_string(target));
    s.b.progress.GemProgress().AddGems(0, target - 1);
    EXPECT_EQ(s.Text("Island/GemProgress/Counter"),
              std::to_string(target - 1) + " / <color=yellow>" + std::to_string(target));
    EXPECT_FLOAT_EQ(s.Fill("Island/GemProgress/Fill"), static_cast<float>(target - 1) / static_cast<float>(target));
    // The last gem is of another level than the rest: the island's target counts gems of all
    // levels together.
    s.b.progress.GemProgress().AddGems(1, 1);
    EXPECT_EQ(s.Text("Island/GemProgress/Counter"), "<size=38>DONE");
    EXPECT_EQ(s.Fill("Island/GemProgress/Fill"), 1.0f);
    const int artifacts = s.b.economy.GetIslandTargetArtifactsAmount();
    // The artifact target comes from the balance and may be zero. Such a target is met from the
    // start, so the expected text has to follow the number.
    EXPECT_EQ(s.Text("Island/ArtifactProgress/Counter"),
              artifacts > 0 ? "0 / <color=yellow>" + std::to_string(artifacts) : std::string("<size=38>DONE"));
}

TEST(UIBackpackDisplay, ShowsTheFillAndOneRowPerCarriedGemLevel) {
    HudScene s;
    auto& display = s.Get<UIBackpackDisplay>("Backpack");
    auto& background = s.Get<platform::ui::Image>("Backpack");
    auto& rows = s.Get<platform::ui::RectTransform>("Backpack/Rows");
    EXPECT_EQ(s.Text("Backpack/Capacity"), "0/10");
    EXPECT_EQ(background.GetColor(), (platform::Color{1, 1, 1, 1}));
    EXPECT_EQ(rows.SizeDelta().y, 0.0f);

    StorageData::GemProgress& gems = s.b.progress.GemProgress();
    // The order of these two calls matters later: the level-0 gems are added last, which makes
    // them the ones RemoveGems(3) takes. Together they fill the backpack, 7 + 3 = 10 of 10, and
    // that switches the background to its full colour.
    gems.AddGems(2, 7);
    gems.AddGems(0, 3);
    EXPECT_EQ(s.Text("Backpack/Capacity"), "10/10");
    EXPECT_EQ(background.GetColor(), display._capacityBgFullColor);
    ASSERT_NE(display.RowOf(0), nullptr);
    ASSERT_NE(display.RowOf(2), nullptr);
    // A level with no gems has no row, even between two levels that have one. RowOf tells this by
    // returning null.
    EXPECT_EQ(display.RowOf(1), nullptr);
    EXPECT_EQ(display.RowOf(2)->AmountTxt->GetText(), "7");
    EXPECT_EQ(display.RowOf(2)->Icon->SpriteId(), "IconGemRed");
    EXPECT_EQ(rows.SizeDelta().y, 88.0f);   // two rows of 44

    gems.RemoveGems(3);   // the newest three: the level-0 gems
    // Taking the last gem of a level gives up its row, and the list shrinks from 88 to 44. The
    // seven level-2 gems stay.
    EXPECT_EQ(display.RowOf(0), nullptr);
    EXPECT_EQ(rows.SizeDelta().y, 44.0f);
    EXPECT_EQ(s.Text("Backpack/Capacity"), "7/10");
    s.inventory.SetBackpackLevel(1);
    // A larger backpack changes only the capacity, from 10 to 15; the display has to listen to the
    // inventory as well as to the gems.
    EXPECT_EQ(s.Text("Backpack/Capacity"), "7/15");
}

TEST(UIBackpackDisplay, AGemLevelBeyondTheTwentyRowsIsReportedAndSkipped) {
    HudScene s;
    platform::LogCapture log;
    StorageData::GemProgress& gems = s.b.progress.GemProgress();
    // Levels 0 to 20 make 21 kinds of gem, one more than there are rows. AddGems takes them
    // although the backpack shows a capacity of 10, so capacity does not hide the case under test.
    for (int level = 0; level < 21; ++level) gems.AddGems(level, 1);
    // At least one report, not exactly one: the count may grow with each redraw that meets the
    // level without a row.
    EXPECT_GE(log.Count("ERROR#bpd137rows"), 1);
    auto& display = s.Get<UIBackpackDisplay>("Backpack");
    EXPECT_NE(display.RowOf(19), nullptr);
    EXPECT_EQ(display.RowOf(20), nullptr);
    // The skipped level must add no height either: 20 * 44 = 880, not 924.
    EXPECT_EQ(s.Get<platform::ui::RectTransform>("Backpack/Rows").SizeDelta().y, 20 * 44.0f);
}
