// The real game, headless: a tap on Digging puts the shovel in hand, the hero digs the
// cell in front of it at the shovel's rate until little ground is left under the shovel.
#include "game/ground/ground.h"
#include "game/hero/hero_anim_controller.h"
#include "game/hero/hero_detector_controller.h"
#include "game/inventory/inventory_items.h"
#include "platform/motion/animator.h"

#include "hero_scene.h"

#include <cmath>

using namespace hero_test;
using platform::Vector3;

namespace {

// Test fixture that pairs each dig signal with the hero's pose at that moment. Tests boot the game
// first, then call listen(), then play, and read digs afterwards.
struct HeroDigging : ::testing::Test, HeroScene {
    HeroDigging() : HeroScene() {}

    // Position and forward are copied when the signal fires, because the hero may have moved or
    // turned by the time the test compares them with the dig point. The time is fixed time, the
    // clock the cadence check counts steps in.
    struct Dig {
        double at;
        Vector3 point;
        float radius;
        size_t grounds;
        Vector3 heroPosition;
        Vector3 heroForward;
    };
    std::vector<Dig> digs;
    platform::Connection listening;

    // The handler captures this and appends to digs, so the connection is kept in the fixture
    // beside the list it fills.
    void listen() {
        listening = Bus().Subscribe<Signals::SignalTryDigging>([this](const Signals::SignalTryDigging& s) {
            digs.push_back({game.Engine().GetTime().fixedTime, s.WorldPostion, s.Radius, s.GroundsToDig.size(),
                            HeroPosition(), Hero().Forward()});
        });
    }
    // Height is measured in world space, so the cell's own transform counts as well as its mesh. A
    // mesh without vertices would give 1e9.
    float lowestVertex(Ground& cell) {
        float lowest = 1e9f;
        for (const Vector3& v : cell.GetCurrentMesh()->Vertices())
            lowest = std::min(lowest, cell.GetTransform().TransformPoint(v).y);
        return lowest;
    }
};

}  // namespace

TEST_F(HeroDigging, ATapOnDiggingPutsTheShovelInHandAndDigsAheadAtTheShovelsRate) {
    platform::LogCapture log;
    Boot();
    RunSeconds(0.5);
    listen();
    Tap("Digging");
    EXPECT_EQ(Hero().CurrentState(), HeroState::Digging);
    auto* shovel = dynamic_cast<Inventory::Shovel*>(Inventory().Current());
    ASSERT_NE(shovel, nullptr);
    EXPECT_TRUE(shovel->Activated());
    EXPECT_TRUE(shovel->Parts().front()->IsDescendantOf(HeroObject()));
    // The handlers ran in their order: the routine found the shovel when it started.
    EXPECT_TRUE(Digging().IsRoutineRunning("doDigging"));
    EXPECT_TRUE(Digging().IsDigging());
    auto* animator = HeroObject().GetComponentInChildren<platform::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->GetBool("IsDigging"));

    RunSeconds(3.0);
    ASSERT_GE(digs.size(), 3u);
    ASSERT_NE(Digging().TargetGround(), nullptr);
    // The iteration time is read once, after the three seconds, so the cadence check below relies
    // on the digging speed having stayed the same throughout the run.
    const float iteration =
        HeroDiggingController::DigIterationTime(shovel->ShovelConfig(), Digging().CurrentDiggingSpeed01());
    // A dig once the gathered steps exceed the iteration time: every floor(T / step) + 1 steps.
    const double step = game.Engine().GetTime().fixedDeltaTime;
    // With a step of 0.02 and an iteration of 0.5 the quotient is 25, and the gathered time must
    // exceed 0.5, so the dig comes on step 26, at 0.52. The 1e-6 keeps a quotient that rounds to
    // just under 25 from being floored to 24.
    const double cadence = (std::floor(iteration / step + 1e-6) + 1.0) * step;
    // Half a step of tolerance is tight enough to tell one step count from the next. The wait
    // before the first dig is not checked.
    for (size_t i = 1; i < digs.size(); ++i) EXPECT_NEAR(digs[i].at - digs[i - 1].at, cadence, step * 0.5) << i;
    for (const Dig& d : digs) {
        Vector3 f = d.heroForward;
        // The forward is flattened before it is normalised; a tilted hero would otherwise have its
        // dig point expected too near and off its own height.
        f.y = 0;
        f = glm::normalize(f);
        const Vector3 expected = d.heroPosition + f * d.radius * HeroDiggingController::DigAhead;
        EXPECT_NEAR(glm::length(d.point - expected), 0.0f, 1e-4f);
        EXPECT_GT(d.grounds, 0u);
    }
    // The clip is sped up to last exactly one iteration: a clip of 1 second with an iteration of
    // 0.5 plays at speed 2.
    EXPECT_NEAR(animator->GetFloat("DiggingSpeed"), shovel->ShovelConfig().DigAnimData().Lenght() / iteration, 1e-4f);
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(HeroDigging, TheCellSinksAndDiggingStopsOnceTheMeterReadsLittleGround) {
    Boot();
    RunSeconds(0.5);
    EXPECT_GT(Meter().GroundAmount(), 0.9f);   // untouched ground under the shovel
    listen();
    Tap("Digging");
    ASSERT_TRUE(Digging().IsDigging());
    RunSeconds(0.2);
    // The same cell is measured before and after the digging, so the pointer is taken once and
    // kept even if the target changes later.
    Ground* cell = Digging().TargetGround();
    ASSERT_NE(cell, nullptr);
    const float before = lowestVertex(*cell);
    // Dig on until the meter has read 0.15 or less for a while.
    double lowSince = -1;
    // The loop ends once the meter has read low for three unbroken seconds, or after 3600 frames.
    // One higher reading sets lowSince back to -1: low from 12.0, high at 13.0 and low again from
    // 13.5 ends the loop at 16.5.
    for (int i = 0; i < 60 * 60 && (lowSince < 0 || game.Engine().GetTime().time - lowSince < 3.0); ++i) {
        game.RunFrames(1);
        if (Meter().GroundAmount() <= HeroDiggingController::MinGroundAmount) {
            if (lowSince < 0) lowSince = game.Engine().GetTime().time;
        } else {
            lowSince = -1;
        }
    }
    ASSERT_GE(lowSince, 0) << "the meter never read little ground";
    EXPECT_LT(lowestVertex(*cell), before - 0.5f);
    // lowSince is in frame time but digs are stamped in fixed time, so the moment is carried over
    // by its age. With time 20.00, fixed time 19.98 and lowSince 17.00, it becomes 16.98.
    const double fixedAtLow = game.Engine().GetTime().fixedTime - (game.Engine().GetTime().time - lowSince);
    for (const auto& d : digs) EXPECT_LE(d.at, fixedAtLow + 0.05) << "dug with little ground left";
    // The hero walks at the free speed out of the hole once little ground is left.
    EXPECT_TRUE(Digging().IsDigging());
}

TEST_F(HeroDigging, LeavingDiggingPutsTheShovelBackAndTheDetectorFollowsItsMode) {
    platform::LogCapture log;
    Boot();
    listen();
    Tap("Digging");
    auto* shovel = Inventory().Current();
    ASSERT_NE(shovel, nullptr);
    Tap("Detector");
    auto* detector = dynamic_cast<Inventory::Detector*>(Inventory().Current());
    ASSERT_NE(detector, nullptr);
    // The shovel is put away but not destroyed, which is why the pointer taken before the switch
    // can still be asked.
    EXPECT_FALSE(shovel->Activated());
    EXPECT_TRUE(HeroObject().GetComponent<HeroDetectorController>()->IsDetecting());
    EXPECT_FALSE(Digging().IsDigging());
    EXPECT_FALSE(Digging().IsRoutineRunning("doDigging"));
    const size_t dugBefore = digs.size();
    RunSeconds(2.0);
    EXPECT_EQ(digs.size(), dugBefore);

    Modes().ForceChangeState(HeroState::Nothing);
    EXPECT_EQ(Inventory().Current(), nullptr);
    EXPECT_FALSE(detector->Activated());
    EXPECT_FALSE(detector->Parts().front()->IsDescendantOf(HeroObject()));
    EXPECT_FALSE(HeroObject().GetComponent<HeroDetectorController>()->IsDetecting());
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(HeroDigging, TheSuperShovelSwapsShovelAndSpeedForItsThirtySeconds) {
    platform::LogCapture log;
    Boot();
    listen();
    Tap("Digging");
    auto& inventory = *HeroObject().GetComponent<HeroInventoryController>();
    int changes = 0;
    platform::Connection counting = inventory.OnInventoryChanged.Subscribe([&] { ++changes; });
    // The current item is looked up on every call, since the booster replaces it. No item, or one
    // that is not a shovel, gives -1.
    auto shovelIndex = [&] {
        auto* shovel = dynamic_cast<Inventory::Shovel*>(inventory.CurrentInventory());
        return shovel ? shovel->ShovelIndex() : -1;
    };
    auto& walker = *HeroObject().GetComponent<platform::CharacterController>();
    const auto& speeds = game.Scene().Resolve<BalanceGameValue>().BalanceGameValuesSettings();
    // Walking on while digging keeps fresh ground under the shovel: the dig speed holds.
    HoldStick({1.0f, 0.0f});
    RunSeconds(0.8);
    EXPECT_EQ(shovelIndex(), 0);
    const float digSpeed = Digging().CurrentDiggingSpeed();
    // The gap of 0.5 is wider than both speed tolerances used below, so a walker at one speed
    // cannot pass for the other.
    ASSERT_LT(digSpeed, speeds.MovingSpeedWithSuperShovel - 0.5f);   // the two speeds tell apart
    EXPECT_NEAR(walker.MovementSpeed(), digSpeed, 0.1f);

    Bus().Fire(Boosters::RequestToLaunchBoosterSignal(Boosters::BoosterTag::SuperShovel));
    // No frame has run since the signal was fired, so the swap has to happen inside Fire itself.
    EXPECT_EQ(shovelIndex(), Inventory::SuperInventoryIndex);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(Digging().IsRoutineRunning("doDigging"));
    // Digs of the ordinary shovel are dropped here, so that front() below is one made after the
    // swap.
    digs.clear();
    RunSeconds(1.0);
    EXPECT_NEAR(walker.MovementSpeed(), speeds.MovingSpeedWithSuperShovel, 0.05f);
    HoldStick({0.0f, 0.0f});
    ASSERT_FALSE(digs.empty());
    const auto& super = game.Scene().Resolve<Inventory::ShovelDataCollection>().GetSuperShovelData().Config;
    EXPECT_GE(digs.front().radius, super.RadiusMin());   // digs with the super shovel's config

    // One second has already run, so this stops at 29.8 seconds and the next run at 30.2, which
    // brackets the booster's end.
    RunSeconds(30.0 - 1.0 - 0.2);
    EXPECT_EQ(shovelIndex(), Inventory::SuperInventoryIndex);
    RunSeconds(0.4);
    EXPECT_EQ(shovelIndex(), 0);
    EXPECT_EQ(changes, 2);
    // On fresh ground, away from the super shovel's wide hole, the ordinary dig speed is back.
    const Cell start = StartMark();
    HeroObject().GetTransform().SetPosition({static_cast<float>(start.x), 0.0f, static_cast<float>(start.y) + 4.0f});
    HoldStick({1.0f, 0.0f});
    RunSeconds(0.8);
    EXPECT_NEAR(walker.MovementSpeed(), digSpeed, 0.1f);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}
