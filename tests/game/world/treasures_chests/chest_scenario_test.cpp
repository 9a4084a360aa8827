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

#include "game_harness.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <set>

using namespace Ostrivale::Game;
using platform::Vector3;

namespace {

using CellSet = std::set<std::pair<int, int>>;

// The accessors resolve from the current scene at the time of the call, so they can be used again
// after a second Boot or a LoadScene. A reference kept from before would belong to the old scene.
struct ChestScenario : ::testing::Test {
    ov_test::GameHarness game{::testing::UnitTest::GetInstance()->current_test_info()->name()};
    // Declared after game, so C++ destroys it first: the connections go before the harness whose
    // bus they belong to.
    platform::Connections connections;

    ChestManager& chests() { return game.Scene().Resolve<ChestManager>(); }
    StorageData::IslandProgress& progress() { return game.Scene().Resolve<StorageData::IslandProgress>(); }
    platform::SignalBus& bus() { return game.Scene().Resolve<platform::SignalBus>(); }
    double now() { return game.Engine().GetTime().time; }

    // The manager hands out plain cells, and the cast takes them back to Chest. A cell of another
    // type would come out as a null entry, not be skipped, and the callers dereference without
    // asking.
    std::vector<Chest*> liveChests() {
        std::vector<Chest*> out;
        for (ICell* cell : chests().GetCells()) out.push_back(dynamic_cast<Chest*>(cell));
        return out;
    }
    static CellSet cellsOf(const std::vector<Chest*>& list) {
        CellSet out;
        for (Chest* c : list) out.insert({c->CellPosition().x, c->CellPosition().y});
        return out;
    }
    // Type 2 is the saved number of a chest, so artifact entries in the same list are passed over.
    CellSet savedChestCells(bool dugOut) {
        CellSet out;
        for (const auto* e : progress().TreasureProgress().GetPositionDataList())
            if (e->TreasureType == 2 && e->DugOut == dugOut) out.insert({e->StartPos.x, e->StartPos.y});
        return out;
    }

    // The hero steps into the chest's zone and the ground over it is dug down to the floor.
    void enterZone(Chest& chest) {
        platform::SceneObject* zone = chest.Object().FindChild("TreasureZone");
        // A failed ASSERT leaves just this helper; the calling test carries on.
        ASSERT_NE(zone, nullptr);
        bus().Fire(Signals::SignalHeroInTreasureZone(zone));
    }
    // Gathers the ground in the three by three cells around the chest, then fires one stroke per
    // frame, 0.02 lower each time. With 60 frames the last stroke is at -1.18, below the chest's
    // own height of -0.9. The depth starts again at 0 with each call, so calls of one frame stay
    // at the surface.
    void digOver(const Chest& chest, int frames, float strength = 1.0f) {
        const Vector3 at = chest.GetTransform().Position();
        // The list is built once and used over many frames, so it holds weak handles that do not
        // keep the ground objects alive.
        std::vector<platform::Weak<platform::SceneObject>> cells;
        for (const auto& g : game.Scene().Resolve<GroundManager>().Grounds()) {
            if (!g) continue;
            const platform::Vector2Int c = g->CellPosition();
            if (std::abs(c.x - chest.CellPosition().x) <= 1 && std::abs(c.y - chest.CellPosition().y) <= 1)
                cells.emplace_back(&g->Object());
        }
        for (int i = 0; i < frames; ++i) {
            bus().Fire(Signals::SignalTryDigging(Vector3(at.x, -0.02f * i, at.z), 0.8f, strength, 1.0f, cells));
            game.RunFrames(1);
        }
    }
};

}  // namespace

TEST_F(ChestScenario, ThePlacementIsSavedAndARestartRebuildsItWithoutTheDugChest) {
    game.Boot();
    const std::vector<Chest*> first = liveChests();
    // One chest is dug out below, so with two or more the restart still has something to rebuild.
    ASSERT_GE(first.size(), 2u) << "the first island buries chests";
    EXPECT_EQ(cellsOf(first), savedChestCells(false));
    for (Chest* c : first) {
        const Vector3 p = c->GetTransform().Position();
        // A cell's y becomes the world's z, and the height is 0.1 less 1, so the chest lies at
        // -0.9.
        EXPECT_EQ(p, Vector3(static_cast<float>(c->CellPosition().x), 0.1f - 1.0f, static_cast<float>(c->CellPosition().y)));
    }
    EXPECT_EQ(chests().GetCurrentTreasurePositionList().size(), first.size());

    Chest& dug = *first.front();
    // Copied as plain numbers, because the chest itself does not survive the Quit below.
    const std::pair<int, int> dugCell{dug.CellPosition().x, dug.CellPosition().y};
    enterZone(dug);
    digOver(dug, 60);
    game.RunFrames(10);
    ASSERT_EQ(savedChestCells(true), CellSet{dugCell});
    // This still reads the dug chest, so it must run before that object has dissolved.
    CellSet rest = cellsOf(first);
    rest.erase(dugCell);
    game.Quit();

    game.Boot();
    EXPECT_EQ(cellsOf(liveChests()), rest);
    EXPECT_EQ(savedChestCells(true), CellSet{dugCell});
}

TEST_F(ChestScenario, ADugOutChestOpensAsksForItsCoinsAndGoes) {
    game.Boot();
    Chest* chest = liveChests().at(0);
    // Turns false when the chest is destroyed, which the last check of this test relies on.
    const platform::Weak<Chest> weak(chest);
    auto* controller = chest->Object().GetComponent<ChestDiggingController>();
    auto* opener = chest->Object().GetComponent<ChestOpener>();
    auto* bar = chest->Object().GetComponentInChildren<UI::UIProgressBarInGame>(true);
    ASSERT_TRUE(controller && opener && bar);
    // Level and reward are read while the chest exists; the journal is compared after it has gone.
    const int level = chest->Level();
    const double reward = game.Scene().Resolve<BalanceEconomy>().GetRewardOfChest(chest->Level());

    std::vector<std::string> journal;
    double dugOutAt = -1, coinsAt = -1;
    // The checks in this handler run while the signal is being fired, so they pin down the state
    // at that moment: the zone is already off, the lid has not moved.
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
    // The loop above stops at the first visible bar or after 100 weak strokes. The extra frames
    // would catch a bar that shows for a moment and hides again.
    game.RunFrames(10);
    EXPECT_TRUE(bar->IsVisible());
    EXPECT_FALSE(controller->IsDugOut());
    const std::size_t before = chests().GetCurrentTreasurePositionList().size();

    digOver(*chest, 60);
    ASSERT_TRUE(controller->IsDugOut());
    EXPECT_FALSE(bar->IsVisible());
    EXPECT_EQ(chests().GetCurrentTreasurePositionList().size(), before - 1) << "the detector stops finding it at once";
    EXPECT_TRUE(chest->Object().FindChild("OkMsg")->ActiveSelf());

    // Counted from the end of the digging, so at least 2.7 s after the dig-out. The lid (2.0 s)
    // and the coins (2.15 s) are past, but the chest must still be there to be looked at.
    game.RunFrames(static_cast<int>(2.7f / ov_test::GameHarness::kFrame));
    ASSERT_TRUE(weak);
    EXPECT_NEAR(glm::degrees(glm::angle(opener->ChestTop()->LocalRotation())), 110.0f, 1.0f) << "the lid has sprung open";
    // Together with the wait above this makes 4.2 s, by which time the chest has to be gone.
    game.RunFrames(static_cast<int>(1.5f / ov_test::GameHarness::kFrame));
    ASSERT_EQ(journal, (std::vector<std::string>{"mission " + std::to_string(level), "haptic", "coins"}))
        << "mission first, then the lid, then the coins";
    // Timed steps can only happen on a frame, so they may come up to one frame late; the half
    // frame more leaves room for rounding.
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
    // One second is well short of the 2.15 s after which the coins are asked for, so that request
    // is still to come when the scene is replaced.
    game.RunFrames(static_cast<int>(1.0f / ov_test::GameHarness::kFrame));

    // Opened just before the reload, so messages from booting and digging do not count.
    platform::LogCapture log;
    game.Engine().LoadScene("Game");
    game.RunFrames(5);
    int coinRequests = 0;
    // Subscribed after the load, because bus() now resolves the new scene's bus.
    connections += bus().Subscribe<Signals::SignalRequestToSpawnCoinCircle>(
        [&](const Signals::SignalRequestToSpawnCoinCircle&) { ++coinRequests; });
    // Long enough for the old timeline to have reached its coins, had it lived on.
    game.RunFrames(static_cast<int>(4.0f / ov_test::GameHarness::kFrame));
    EXPECT_EQ(coinRequests, 0);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    // With three chests placed and one dug, two are live, and 2 + 1 equals the two undug plus the
    // one dug entry in the save.
    EXPECT_EQ(liveChests().size() + 1, savedChestCells(false).size() + savedChestCells(true).size())
        << "the reloaded scene leaves out the dug chest";
}
