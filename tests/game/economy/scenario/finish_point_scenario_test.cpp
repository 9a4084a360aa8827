// With the island's targets met the hero walks over the bridge to the finish point: it asks
// whether to go on; "no" keeps the island and asks again on the next visit, "yes" loads the
// next island.
#include "island_walk.h"

#include "game/balance/balance_economy.h"
#include "game/finish/go_to_next_island_point_manager.h"
#include "game/progress/currency_progress.h"
#include "game/progress/island_current_progress.h"
#include "game/progress/island_part_progress.h"
#include "game/progress/island_progress.h"
#include "game/progress/treasure_progress.h"
#include "game/signals/project_signals.h"
#include "game/signals/scene_signals.h"
#include "game/ui/ui_window_missions.h"
#include "game/ui/ui_window_next_island_question.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"

#include <gtest/gtest.h>

using namespace Ostrivale::Game;

namespace economy_scenario {
namespace {

constexpr Vector2 Finish{16.0f, 7.0f};
// Over the open bridge and along part 1's north side, clear of its two locked stalls.
const std::initializer_list<Vector2> WayToTheFinish{ClearOfStalls, {5.0f, 4.6f}, {8.3f, 4.0f}, {11.0f, 4.0f}, {13.0f, 7.0f}, Finish};

struct FinishPointScenario : ::testing::Test, IslandWalk {
    int gemTarget = 0;
    int artifactTarget = 0;
    double coins = 37.0;

    void SetUp() override {
        game.Signals().Record<Signals::SignalUIWindowShown>();
        game.Signals().Record<Signals::SignalRequestToLoadNextIsland>();
    }
    // A player who collected the island's gems (and sold them), dug out its artifacts and
    // opened part 1, with a few coins left.
    void bootWithTargetsMet() {
        BootFrom([](StorageData::PlayerProgress&) {});   // a later scene, for the targets
        gemTarget = game.Get<BalanceEconomy>().GetIslandTargetGemAmount();
        artifactTarget = game.Get<BalanceEconomy>().GetIslandTargetArtifactsAmount();
        ASSERT_GT(gemTarget, 0);
        BootFrom([this](StorageData::PlayerProgress& save) {
            StorageData::IslandProgress& island = save.IslandCurrentProgress().IslandProgress();
            island.GemProgress().AddGems(0, gemTarget);
            island.GemProgress().RemoveGems(gemTarget);
            int dig = artifactTarget;
            for (auto* treasure : island.TreasureProgress().GetPositionDataList())
                if (dig > 0 && treasure->TreasureType == static_cast<int>(TreasureType::Artifact)) {
                    island.TreasureProgress().MarkAsDugOut(treasure->StartPos);
                    --dig;
                }
            ASSERT_EQ(dig, 0) << "the island buries too few artifacts";
            island.GetIslandPartProgress(1).Unlock();
            save.CurrencyProgressCont().General().SetValue(coins);
        });
    }
    bool pointShown() {
        auto* point = game.Get<GoToNextIslandPointManager>().Point();
        return point && point->Object().ActiveInHierarchy();
    }
    bool asked() { return Shown<UI::UiWindowNextIslandQuestion>() != nullptr; }
};

TEST_F(FinishPointScenario, NoKeepsTheIslandAndAsksAgainYesLoadsTheNextIsland) {
    bootWithTargetsMet();
    game.RunFrames(GoToNextIslandPointManager::FirstCheckAfterFrames + 1);
    ASSERT_TRUE(pointShown());
    EXPECT_EQ(Text("GemProgress/Counter"), "<size=38>DONE");
    EXPECT_EQ(Text("Island/Name"), "ISLAND 1");

    ASSERT_TRUE(WalkAlong(WayToTheFinish, 6.0f, [this] { return asked(); }))
        << "no question; the hero stands at " << HeroAt().x << ", " << HeroAt().y;
    EXPECT_EQ(game.Signals().Count<Signals::SignalUIWindowShown>(), 1);
    EXPECT_FALSE(StickLive());

    game.Tap("NoButton");
    game.RunSeconds(0.5f);
    EXPECT_EQ(ShownWindow(), nullptr);
    EXPECT_EQ(game.Signals().Count<Signals::SignalRequestToLoadNextIsland>(), 0);
    EXPECT_EQ(game.Get<StorageData::IslandCurrentProgress>().IslandProgress().IslandIndex(), 0);
    ASSERT_TRUE(StickLive());

    // Off the point and back on: asked again.
    ASSERT_TRUE(WalkTo({13.0f, 7.0f}, 3.0f));
    EXPECT_EQ(game.Signals().Count<Signals::SignalUIWindowShown>(), 1);
    ASSERT_TRUE(WalkTo(Finish, 3.0f, [this] { return asked(); }));
    EXPECT_EQ(game.Signals().Count<Signals::SignalUIWindowShown>(), 2);

    game.Tap("YesButton");
    EXPECT_EQ(game.Signals().Count<Signals::SignalRequestToLoadNextIsland>(), 1);
    game.RunFrames(10);
    ASSERT_EQ(game.Engine().ActiveSceneName(), "Game");
    EXPECT_EQ(game.Signals().Count<Signals::SignalRequestToLoadNextIsland>(), 1);
    EXPECT_EQ(Island().IslandIndex(), 1);
    EXPECT_EQ(Text("Island/Name"), "ISLAND 2");
    EXPECT_TRUE(Windows().QueuedWindows().empty());
    // Coins go along; the new island starts fresh, its finish point hidden.
    EXPECT_DOUBLE_EQ(Coins(), coins);
    EXPECT_EQ(Island().GemProgress().TotalCollectedGems(), 0);
    game.RunFrames(GoToNextIslandPointManager::FirstCheckAfterFrames + 1);
    EXPECT_FALSE(pointShown());
    ASSERT_TRUE(StickLive());
    const Vector2 start = HeroAt();
    EXPECT_TRUE(WalkTo(start + Vector2{0.0f, 1.0f}, 2.0f)) << "the hero walks on the new island";
    // The interface answers there: the new island's missions open from the HUD.
    game.Tap("MissionButton");
    auto* missions = Shown<UI::UIWindowMissions>();
    ASSERT_NE(missions, nullptr);
    EXPECT_EQ(missions->Rows().size(), game.Get<MissionManager>().GetMissionInfoList().size());
    for (const auto* mission : game.Get<MissionManager>().GetMissionInfoList())
        EXPECT_EQ(mission->MissionId().rfind("mossy_reef_", 0), 0u) << mission->MissionId();
}

TEST_F(FinishPointScenario, BeforeTheTargetsAreMetTheFinishAsksNothing) {
    BootFrom([](StorageData::PlayerProgress& save) {
        save.IslandCurrentProgress().IslandProgress().GetIslandPartProgress(1).Unlock();
    });
    game.RunFrames(GoToNextIslandPointManager::FirstCheckAfterFrames + 1);
    EXPECT_FALSE(pointShown());
    ASSERT_TRUE(WalkAlong(WayToTheFinish, 6.0f));
    game.RunSeconds(1.0f);
    EXPECT_EQ(ShownWindow(), nullptr);
    EXPECT_EQ(game.Signals().Count<Signals::SignalUIWindowShown>(), 0);
    EXPECT_TRUE(StickLive());
}

}  // namespace
}  // namespace economy_scenario
