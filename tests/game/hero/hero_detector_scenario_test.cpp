// The real game on the first island, headless: in detector mode the rings on the ground
// come faster as the hero walks toward a buried chest of its island part, treasures of
// another part do not count, and the rings stop when the hero leaves the detector mode.
#include "game/boosters/booster_manager.h"
#include "game/hero/hero_detector_controller.h"
#include "game/progress/inventory_progress.h"
#include "game/signals/project_signals.h"
#include "game/signals/scene_signals.h"

#include "hero_treasure_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace hero_test;
using platform::Vector3;

namespace {

struct HeroDetecting : ::testing::Test, HeroTreasureScene {
    HeroDetecting() { game.Signals().Record<Other::SignalHapticLight>(); }

    HeroDetectorController& Controller() { return *HeroObject().GetComponent<HeroDetectorController>(); }
    // Every ring sends a light tap to the hand.
    int RingsIn(float seconds) {
        const int before = game.Signals().Count<Other::SignalHapticLight>();
        RunSeconds(seconds);
        return game.Signals().Count<Other::SignalHapticLight>() - before;
    }
    // The buried chest of island part `aid` nearest to the hero.
    Vector3 NearestChestOfPart(int aid) {
        std::map<std::pair<int, int>, int> parts;
        for (const auto& m : Island().AidMarks) parts[{m.Position.x, m.Position.y}] = m.AidIndex;
        Vector3 best{1e9f};
        for (const Vector3& p : Chests().GetCurrentTreasurePositionList())
            if (parts[{static_cast<int>(p.x), static_cast<int>(p.z)}] == aid && Flat(p, HeroPosition()) < Flat(best, HeroPosition()))
                best = p;
        return best;
    }
    void UpgradeDetectorTo(int level) { game.Scene().Resolve<StorageData::InventoryProgress>().SetDetectorLevel(level); }
};

}  // namespace

TEST_F(HeroDetecting, RingsComeFasterAsTheHeroWalksTowardABuriedChestAndStopWhenItLeavesTheDetector) {
    Boot();
    RunSeconds(0.5);
    platform::Projector* reach = Controller().RadiusProjector();
    Inventory::TreasurePulsator* pulsator = Controller().Pulsator();
    ASSERT_TRUE(reach && pulsator);
    EXPECT_FALSE(reach->Object().ActiveSelf()) << "the reach shows only with the detector";
    EXPECT_EQ(RingsIn(1.0f), 0);

    Tap("Detector");
    ASSERT_TRUE(Controller().IsDetecting());
    EXPECT_TRUE(reach->Object().ActiveSelf());
    // The first detector's reach is too short for any treasure from the start.
    EXPECT_FLOAT_EQ(reach->OrthographicSize(), 1.5f * 0.5f);
    EXPECT_EQ(RingsIn(2.0f), 0);
    EXPECT_EQ(Controller().Closeness(), 0.0f);

    // An upgraded detector reaches the chest from where the hero stands.
    UpgradeDetectorTo(90);
    const Vector3 chest = NearestChestOfPart(0);
    ASSERT_LT(Flat(chest, HeroPosition()), 4.0f) << "the first island buries a chest near the start";
    const int far = RingsIn(3.0f);
    EXPECT_FLOAT_EQ(reach->OrthographicSize(), 8.0f * 0.5f);

    const Vector3 start = HeroPosition();
    ASSERT_TRUE(WalkTo(start + (chest - start) * 0.5f, 0.1f));
    const int halfway = RingsIn(3.0f);
    ASSERT_TRUE(WalkTo(chest, 0.2f));
    const int over = RingsIn(3.0f);
    EXPECT_GT(far, 0);
    EXPECT_LT(far, halfway);
    EXPECT_LT(halfway, over);
    EXPECT_EQ(Controller().Closeness(), 1.0f) << "within half a cell of it";
    EXPECT_GE(over, 20) << "a ring every tenth of a second and a frame or two";

    // The rings spread on the ground around the hero, each from the pool of twenty.
    EXPECT_GT(pulsator->RunningPulses(), 0u);
    EXPECT_LE(pulsator->RunningPulses(), 20u);
    EXPECT_TRUE(pulsator->Object().IsDescendantOf(HeroObject()));

    Tap("Digging");
    EXPECT_FALSE(Controller().IsDetecting());
    EXPECT_FALSE(reach->Object().ActiveSelf());
    RunSeconds(0.6);   // the rings in flight finish
    EXPECT_EQ(pulsator->RunningPulses(), 0u);
    EXPECT_EQ(RingsIn(2.0f), 0);
}

TEST_F(HeroDetecting, TreasuresOfAnotherIslandPartDoNotCount) {
    Boot();
    UpgradeDetectorTo(90);
    // The east edge of the start part, across the water from part 1's chests.
    ASSERT_TRUE(WalkTo({8.0f, 0.0f, 3.0f}, 0.1f));
    RunSeconds(0.3);
    ASSERT_EQ(Hero().CurrentAidIndex(), 0);
    const Vector3 across = NearestChestOfPart(1);
    const float radius = Controller().DetectorRadius();
    ASSERT_GE(Ostrivale::Game::Detector::Closeness(Flat(across, HeroPosition()), radius), 0.5f)
        << "a chest of part 1 would be in reach if it counted";

    Tap("Detector");
    EXPECT_EQ(RingsIn(3.0f), 0);
    EXPECT_LT(Controller().Closeness(), 0.5f) << "only the start part's treasures, further off, are read";
    for (const Vector3& p : Controller().TreasurePositions()) EXPECT_NE(p, across);
    EXPECT_FALSE(Controller().TreasurePositions().empty());
}

TEST_F(HeroDetecting, TheSuperDetectorReachesAsFarAsTheLastDetectorWhileItRuns) {
    Boot();
    Tap("Detector");
    EXPECT_EQ(RingsIn(1.0f), 0);
    Bus().Fire(Boosters::RequestToLaunchBoosterSignal(Boosters::BoosterTag::SuperDetector));
    game.RunFrames(1);
    EXPECT_FLOAT_EQ(Controller().DetectorRadius(), 8.0f);
    EXPECT_FLOAT_EQ(Controller().RadiusProjector()->OrthographicSize(), 4.0f);
    EXPECT_GT(RingsIn(2.0f), 0);
    RunSeconds(30.0f);   // the booster ends
    EXPECT_FLOAT_EQ(Controller().DetectorRadius(), 1.5f);
    RunSeconds(0.6);
    EXPECT_EQ(RingsIn(2.0f), 0);
}

TEST_F(HeroDetecting, ATreasureDugOutDropsOutOfTheListWithinHalfASecond) {
    Boot();
    UpgradeDetectorTo(90);
    Tap("Detector");
    RunSeconds(0.1);
    const std::vector<Vector3> before = Controller().TreasurePositions();
    ASSERT_FALSE(before.empty());
    ::Artifact* artifact = nullptr;
    for (::Artifact* a : Artifacts().Artifacts())
        if (std::find(before.begin(), before.end(), a->GetTransform().Position()) != before.end()) artifact = a;
    ASSERT_NE(artifact, nullptr) << "the start part's artifact is listed";
    artifact->SetState(::Artifact::ArtifactState::DugOut);
    RunSeconds(0.5);
    const std::vector<Vector3> after = Controller().TreasurePositions();
    EXPECT_EQ(after.size(), before.size() - 1);
    EXPECT_EQ(std::find(after.begin(), after.end(), artifact->GetTransform().Position()), after.end());
}
