// The real game, headless: the first island's chests are placed, saved, dug out and gone.
#include "game/balance/balance_economy.h"
#include "game/ground/ground_manager.h"
#include "game/progress/island_progress.h"
#include "game/signals/project_signals.h"
#include "game/signals/scene_signals.h"
#include "game/treasures/chest_digging_controller.h"
#include "game/treasures/chest_manager.h"
#include "game/treasures/chest_opener.h"
#include "game/ui/ui_progress_bar_in_game.h"
#include "platform/scene/scene_object.h"

#include "treasure_scenario.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <set>

using namespace Ostrivale::Game;
using platform::Vector3;
using Testing::CellSet;

namespace {

using ChestScenario = Testing::TreasureScenario;

}  // namespace

TEST_F(ChestScenario, ThePlacementIsSavedAndARestartRebuildsItWithoutTheDugChest) {
    game.Boot();
    const std::vector<Chest*> first = liveChests();
    // At least two, so that something is left to compare after one chest is dug out and the game
    // restarted.
    ASSERT_GE(first.size(), 2u) << "the first island buries chests";
    EXPECT_EQ(cellsOf(first), savedCells(2, false));
    for (Chest* c : first) {
        const Vector3 p = c->GetTransform().Position();
        // The cell's y becomes the world's z, and the height is the float subtraction 0.1 - 1, so
        // a chest in cell (3, 5) lies at (3, -0.9, 5). The comparison is exact.
        EXPECT_EQ(p, Vector3(static_cast<float>(c->CellPosition().x), 0.1f - 1.0f, static_cast<float>(c->CellPosition().y)));
    }
    EXPECT_EQ(chests().GetCurrentTreasurePositionList().size(), first.size());

    Chest& dug = *first.front();
    const std::pair<int, int> dugCell{dug.CellPosition().x, dug.CellPosition().y};
    enterZone(dug);
    digOver(dug, 60);
    game.RunFrames(10);
    // A chest is saved as dug out soon after it is out of the ground, unlike an artifact, which is
    // marked only when it is sold.
    ASSERT_EQ(savedCells(2, true), CellSet{dugCell});
    // Worked out before the Quit, because the pointers in first lead into a scene that is about to
    // go.
    CellSet rest = cellsOf(first);
    rest.erase(dugCell);
    game.Quit();

    game.Boot();
    EXPECT_EQ(cellsOf(liveChests()), rest);
    EXPECT_EQ(savedCells(2, true), CellSet{dugCell});
}

TEST_F(ChestScenario, ADugOutChestOpensAsksForItsCoinsAndGoes) {
    game.Boot();
    Chest* chest = liveChests().at(0);
    const platform::Weak<Chest> weak(chest);
    auto* controller = chest->Object().GetComponent<ChestDiggingController>();
    auto* opener = chest->Object().GetComponent<ChestOpener>();
    auto* bar = chest->Object().GetComponentInChildren<UI::UIProgressBarInGame>(true);
    ASSERT_TRUE(controller && opener && bar);
    // Level and reward are read up front; by the time the journal is compared the chest has
    // dissolved.
    const int level = chest->Level();
    const double reward = game.Scene().Resolve<BalanceEconomy>().GetRewardOfChest(chest->Level());

    std::vector<std::string> journal;
    double dugOutAt = -1, coinsAt = -1;
    // The checks sit inside the handler because they hold only at this moment: the zone is already
    // off and the lid still has its identity rotation, which starts to change later.
    connections += bus().Subscribe<Missions::ChestDugOutMissionSignal>([&](const Missions::ChestDugOutMissionSignal& s) {
        journal.push_back("mission " + std::to_string(s.ChestLevel));
        dugOutAt = now();
        EXPECT_FALSE(weak->Object().FindChild("TreasureZone")->ActiveSelf());
        EXPECT_EQ(opener->ChestTop()->LocalRotation(), platform::Quaternion(1, 0, 0, 0)) << "the lid is still shut";
    });
    connections += bus().Subscribe<Signals::SignalRequestToSpawnCoinCircle>([&](const Signals::SignalRequestToSpawnCoinCircle& s) {
        journal.push_back("coins");
        coinsAt = now();
        EXPECT_EQ(s.Value, reward);
        EXPECT_EQ(s.WorldPosition, weak->GetTransform().Position() + Vector3(0.0f, 2.0f, 0.0f));
    });
    double hapticAt = -1;
    connections += bus().Subscribe<Other::SignalHapticFine>([&] {
        journal.push_back("haptic");
        hapticAt = now();
    });

    // Standing in the zone without digging shows nothing.
    enterZone(*chest);
    game.RunFrames(30);
    EXPECT_FALSE(bar->IsVisible());
    // Scratching the surface over the start mark starts the bar, long before the chest is out.
    for (int i = 0; i < 100 && !bar->IsVisible(); ++i) digOver(*chest, 1, 0.02f);
    game.RunFrames(10);
    EXPECT_TRUE(bar->IsVisible());
    EXPECT_FALSE(controller->IsDugOut());
    // Taken just before the real digging, so that the difference of one is this chest and nothing
    // else.
    const std::size_t before = chests().GetCurrentTreasurePositionList().size();

    digOver(*chest, 60);
    ASSERT_TRUE(controller->IsDugOut());
    EXPECT_FALSE(bar->IsVisible());
    EXPECT_EQ(chests().GetCurrentTreasurePositionList().size(), before - 1) << "the detector stops finding it at once";
    EXPECT_TRUE(chest->Object().FindChild("OkMsg")->ActiveSelf());

    // Lands after the lid has opened but before the chest has dissolved, so both can be looked at.
    // The lid turns by 110 degrees.
    game.RunFrames(static_cast<int>(2.7f / ov_test::GameHarness::kFrame));
    ASSERT_TRUE(weak);
    EXPECT_NEAR(glm::degrees(glm::angle(opener->ChestTop()->LocalRotation())), 110.0f, 1.0f) << "the lid has sprung open";
    game.RunFrames(static_cast<int>(1.5f / ov_test::GameHarness::kFrame));
    ASSERT_EQ(journal, (std::vector<std::string>{"mission " + std::to_string(level), "haptic", "coins"}))
        << "mission first, then the lid, then the coins";
    // Measured from the mission signal and not from the end of digOver, which goes on with its
    // remaining strokes after the chest is out. One and a half frames of slack allow for events
    // falling on frame boundaries.
    EXPECT_NEAR(hapticAt - dugOutAt, 2.0, 1.5 * ov_test::GameHarness::kFrame);
    EXPECT_NEAR(coinsAt - dugOutAt, 2.15, 1.5 * ov_test::GameHarness::kFrame);
    EXPECT_FALSE(weak) << "gone after its dissolve";
}

TEST_F(ChestScenario, AChestsTimelineEndsWithItsSceneHalfWayThrough) {
    game.Boot();
    Chest* chest = liveChests().at(0);
    enterZone(*chest);
    digOver(*chest, 60);
    ASSERT_TRUE(chest->Object().GetComponent<ChestDiggingController>()->IsDugOut());
    // One second in is before the haptic at 2.0 and the coins at 2.15, so both are still pending
    // when the scene is reloaded.
    game.RunFrames(static_cast<int>(1.0f / ov_test::GameHarness::kFrame));

    platform::LogCapture log;
    game.Engine().LoadScene("Game");
    game.RunFrames(5);
    int coinRequests = 0;
    // Subscribed after the reload, with the bus resolved again from the scene now running.
    connections += bus().Subscribe<Signals::SignalRequestToSpawnCoinCircle>(
        [&](const Signals::SignalRequestToSpawnCoinCircle&) { ++coinRequests; });
    // Four more seconds go well past the moment the coins were due, so a timeline that had
    // outlived its scene would show up in the count.
    game.RunFrames(static_cast<int>(4.0f / ov_test::GameHarness::kFrame));
    EXPECT_EQ(coinRequests, 0);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    // Exactly one chest has been dug out, so the live ones plus one must equal all the saved ones:
    // with five saved, four are live.
    EXPECT_EQ(liveChests().size() + 1, savedCells(2, false).size() + savedCells(2, true).size())
        << "the reloaded scene leaves out the dug chest";
}
