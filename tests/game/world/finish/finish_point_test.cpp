// The finish point on the first default island: hidden until the gem and artifact targets
// are met, shown for good from then on, and asking for the next-island question on every
// entry.
#include "game/balance/balance_economy.h"
#include "game/finish/go_to_next_island_point_manager.h"
#include "game/progress/island_progress.h"
#include "game/signals/project_signals.h"
#include "game/world/layers.h"
#include "game_harness.h"
#include "platform/physics/collider.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/signals/connection.h"

#include <gtest/gtest.h>

namespace Ostrivale::Game::Testing {
namespace {

// Boots the whole game and keeps plain pointers into its scene. They hold only for that scene: a
// test that restarts the game has to resolve again whatever it goes on using.
class FinishPointTest : public ::testing::Test {
protected:
    void SetUp() override { boot(); }
    void boot() {
        game.Boot();
        manager = &game.Scene().Resolve<GoToNextIslandPointManager>();
        balance = &game.Scene().Resolve<BalanceEconomy>();
        progress = &game.Scene().Resolve<StorageData::IslandProgress>();
        // Dropping earlier connections first keeps a single subscription, so a repeated boot()
        // would not record a window twice.
        _connections.Clear();
        _connections += game.Scene().Resolve<platform::SignalBus>().Subscribe<UI::SignalRequestToShowWindow>(
            [this](const UI::SignalRequestToShowWindow& s) { windows.push_back(static_cast<int>(s.WindowId)); });
    }
    // Also false when there is no point at all, which is why the first test checks Point()
    // separately.
    bool shown() { return manager->Point() && manager->Point()->Object().ActiveSelf(); }
    // Marks `n` more of the island's artifacts dug out.
    void digOutArtifacts(int n) {
        // Goes through the list in order, counting only entries of type 1 that are not dug out
        // yet. With n = 0 it changes nothing, as when the target is 1 and the test asks for
        // artifactTarget - 1.
        for (auto* t : progress->TreasureProgress().GetPositionDataList())
            if (n > 0 && t->TreasureType == 1 && !t->DugOut) {
                progress->TreasureProgress().MarkAsDugOut(t->StartPos);
                --n;
            }
        // This leaves only the helper; the calling test goes on after the failure.
        ASSERT_EQ(n, 0) << "the island buries too few artifacts";
    }

    ov_test::GameHarness game;
    GoToNextIslandPointManager* manager = nullptr;
    const BalanceEconomy* balance = nullptr;
    StorageData::IslandProgress* progress = nullptr;
    std::vector<int> windows;

private:
    // Declared after game and windows, so it is destroyed before them, while the bus and the
    // vector its handler writes to still exist.
    platform::Connections _connections;
};

TEST_F(FinishPointTest, ShowsOnceBothTargetsAreMetAndStaysWhenGemsAreSold) {
    const int gemTarget = balance->GetIslandTargetGemAmount();
    const int artifactTarget = balance->GetIslandTargetArtifactsAmount();
    // A target of zero would be met from the start and the hidden state could not be tested.
    ASSERT_GT(gemTarget, 0);
    ASSERT_NE(manager->Point(), nullptr);
    EXPECT_FALSE(shown());

    progress->GemProgress().AddGems(0, gemTarget);
    // An island that asks for no artifacts is complete with the gems alone. Otherwise the count
    // stops one short of the target first, to catch a point shown too early.
    if (artifactTarget > 0) {
        EXPECT_FALSE(shown()) << "the artifacts are still missing";
        digOutArtifacts(artifactTarget - 1);
        EXPECT_FALSE(shown());
        digOutArtifacts(1);
    }
    EXPECT_TRUE(shown());
    progress->GemProgress().RemoveGems(gemTarget);   // sold: the target counts collected gems
    EXPECT_TRUE(shown());
}

TEST_F(FinishPointTest, AnIslandWhoseTargetsWereMetShowsItThreeFramesAfterStart) {
    progress->GemProgress().AddGems(1, balance->GetIslandTargetGemAmount());
    digOutArtifacts(balance->GetIslandTargetArtifactsAmount());
    // The targets are met before the restart, so the new run has to find them met in the restored
    // progress, without any fresh gem or artifact event.
    game.Quit();
    game.Start();
    game.RunFrames(1);
    while (game.Engine().ActiveSceneName() != "Game") game.RunFrames(1);
    // The old pointer belonged to the scene that was quit. balance and progress are not renewed,
    // so they must not be used from here on.
    manager = &game.Scene().Resolve<GoToNextIslandPointManager>();
    EXPECT_FALSE(shown());
    // The first check waits a set number of frames; the extra one lets that check take effect.
    game.RunFrames(GoToNextIslandPointManager::FirstCheckAfterFrames + 1);
    EXPECT_TRUE(shown());
}

TEST_F(FinishPointTest, EveryEntryAsksForTheNextIslandQuestion) {
    progress->GemProgress().AddGems(0, balance->GetIslandTargetGemAmount());
    digOutArtifacts(balance->GetIslandTargetArtifactsAmount());
    ASSERT_TRUE(shown());
    // A stand-in for the hero's body, walked onto the point and off it twice.
    platform::SceneObject& hero = game.Engine().ActiveScene()->CreateObject("TestHeroBody");
    hero.SetLayer(Layers::Hero);
    hero.AddComponent<platform::SphereCollider>().SetRadius(0.4f);
    const platform::Vector3 at = manager->Point()->GetTransform().Position();
    // Each stop lasts a few frames so that physics notices both the entry and the exit; without
    // the exit the second visit would not be a new entry.
    for (int visit = 0; visit < 2; ++visit) {
        hero.GetTransform().SetPosition(at + platform::Vector3{0.0f, 0.5f, 0.0f});
        game.RunFrames(3);
        hero.GetTransform().SetPosition(at + platform::Vector3{10.0f, 0.5f, 0.0f});
        game.RunFrames(3);
    }
    // The list records every window request since boot, so this also shows that staying on the
    // point or leaving it asks for nothing.
    EXPECT_EQ(windows, (std::vector<int>{200, 200}));
}

}  // namespace
}  // namespace Ostrivale::Game::Testing
