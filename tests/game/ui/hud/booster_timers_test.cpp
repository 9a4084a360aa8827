// The ring timers of running boosters.
#include "game/boosters/booster_manager.h"
#include "game/signals/scene_signals.h"
#include "game/ui/ui_hud_booster_timers.h"
#include "hud_scene.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Ostrivale::Game;
using namespace Ostrivale::Game::Boosters;
using namespace Ostrivale::Game::UI;
using ov_test::HudScene;

namespace {

constexpr float kFrame = 1.0f / 64.0f;   // binary-exact, so clocks add up without drift

BoosterConfig config(BoosterTag tag, float seconds, const char* icon) {
    BoosterConfig c;
    c.Tag = tag;
    c.TimeInSeconds = seconds;
    c.Icon.Name = icon;
    return c;
}

// Replaces the shipped booster configs with three of known length, so the expected ring values can
// be worked out by hand. The list order matters as well: Magnet stands before SuperShovel, and the
// config-order test relies on it.
struct TimerScene : HudScene {
    TimerScene()
        : HudScene(BoosterConfigCollection{10.0f,
                                           {config(BoosterTag::Magnet, 30, "IconBoosterMagnet"),
                                            config(BoosterTag::SuperShovel, 20, "IconBoosterSuperShovel"),
                                            config(BoosterTag::GemRush, 0, "IconBoosterGemRush")}}) {}
    UiHudBoosterTimersController& controller() { return Get<UiHudBoosterTimersController>("BoosterTimers"); }
    void launch(BoosterTag tag) { bus->Fire(RequestToLaunchBoosterSignal(tag)); }
    // Runs whole frames only, rounding to the nearest: 15.0 s is 15 * 64 = 960 frames, and 2 *
    // kFrame is exactly two. Plain truncation could lose a frame for a length that is no multiple
    // of kFrame.
    void seconds(double s) {
        for (int i = 0; i < static_cast<int>(std::lround(s / kFrame)); ++i) t.Frame(kFrame);
    }
    // Keeps the order of the controller's Timers(), so an index into the result tells which timer
    // was taken first. The list is a snapshot; call it again after stepping.
    std::vector<UiHudBoosterTimer*> shown() {
        std::vector<UiHudBoosterTimer*> out;
        for (UiHudBoosterTimer* timer : controller().Timers())
            if (timer->IsShown()) out.push_back(timer);
        return out;
    }
    float ring(UiHudBoosterTimer* timer) { return timer->_timeAmount->FillAmount(); }
};

}  // namespace

TEST(UiHudBoosterTimers, TheRingEmptiesWithTheBoostersTimeAndTheTimerGoesWithIt) {
    TimerScene s;
    ASSERT_EQ(s.controller().Timers().size(), 10u);
    EXPECT_TRUE(s.shown().empty());
    s.launch(BoosterTag::Magnet);
    s.seconds(15.0);
    // Has to be an ASSERT: front() on an empty vector is undefined, so the test must stop here if
    // nothing is shown.
    ASSERT_EQ(s.shown().size(), 1u);
    UiHudBoosterTimer* timer = s.shown().front();
    EXPECT_EQ(timer->BoosterTag, BoosterTag::Magnet);
    EXPECT_EQ(timer->_boosterIcon->SpriteId(), "IconBoosterMagnet");
    // The HUD reads the clock before the frame's tick advances it: at most a frame behind.
    EXPECT_NEAR(s.ring(timer), 0.5f, kFrame / 30.0f + 1e-6f);
    // Brings the total to 30 s and two frames: the Magnet's full time plus room for the HUD
    // running a frame behind the booster's clock.
    s.seconds(15.0 + 2 * kFrame);
    EXPECT_TRUE(s.shown().empty());
}

TEST(UiHudBoosterTimers, ARestartKeepsItsTimerAndRefillsTheRingWithoutANewScaleIn) {
    TimerScene s;
    s.launch(BoosterTag::Magnet);
    s.seconds(10.0);
    UiHudBoosterTimer* timer = s.shown().at(0);
    platform::SceneObject& root = *timer->_root.Get();
    EXPECT_FLOAT_EQ(root.GetTransform().LocalScale().x, 1.0f);   // the scale-in is over
    s.launch(BoosterTag::Magnet);
    s.seconds(2 * kFrame);
    // Comparing the whole list checks two things at once: the restart took no second timer, and
    // the pointer is still the one from before.
    EXPECT_EQ(s.shown(), std::vector<UiHudBoosterTimer*>{timer});
    // Two frames of 30 s use up about 0.001 of the ring, so a refilled one reads about 0.999. Had
    // the old run gone on, it would read about 0.67.
    EXPECT_GT(s.ring(timer), 0.99f);
    EXPECT_FLOAT_EQ(root.GetTransform().LocalScale().x, 1.0f);
}

TEST(UiHudBoosterTimers, BoostersOfOneFrameTakeTimersInConfigOrder) {
    TimerScene s;
    s.launch(BoosterTag::SuperShovel);   // asked first, listed second
    s.launch(BoosterTag::Magnet);
    // Both requests are fired before this single frame, so the order of the timers can't come from
    // one booster having been seen a frame earlier.
    s.seconds(kFrame);
    const auto shown = s.shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->BoosterTag, BoosterTag::Magnet);
    EXPECT_EQ(shown[1]->BoosterTag, BoosterTag::SuperShovel);
    EXPECT_EQ(shown[0], s.controller().Timers()[0]);
    EXPECT_GT(shown[0]->_root->GetTransform().LocalScale().x, 1.0f);   // scaling in from 1.5
}

TEST(UiHudBoosterTimers, ABoosterWithoutTimeShowsAnEmptyRingNeverNaN) {
    TimerScene s;
    s.launch(BoosterTag::GemRush);
    s.t.Frame(kFrame);   // shown before the tick ends it
    ASSERT_EQ(s.shown().size(), 1u);
    // An exact comparison also catches NaN, which is equal to nothing.
    EXPECT_EQ(s.ring(s.shown()[0]), 0.0f);
    s.t.Frame(kFrame);
    EXPECT_TRUE(s.shown().empty());

    // A booster record with free choice of times, so that TimeLeft01 can be called directly with
    // values that are zero, NaN or out of range.
    struct Info final : IBoosterInfo {
        float total, current;
        Info(float t, float c) : total(t), current(c) {}
        BoosterTag Tag() const override { return BoosterTag::Magnet; }
        bool Finished() const override { return false; }
        float TotalTime() const override { return total; }
        float CurrentTime() const override { return current; }
    };
    EXPECT_EQ(UiHudBoosterTimersController::TimeLeft01(Info(0, 0)), 0.0f);
    EXPECT_EQ(UiHudBoosterTimersController::TimeLeft01(Info(NAN, 1)), 0.0f);
    EXPECT_EQ(UiHudBoosterTimersController::TimeLeft01(Info(10, NAN)), 0.0f);
    // CurrentTime is time already run. 12 of 10 would leave -0.2, which is held at 0; -2 of 10
    // below would leave 1.2, held at 1.
    EXPECT_EQ(UiHudBoosterTimersController::TimeLeft01(Info(10, 12)), 0.0f);
    EXPECT_EQ(UiHudBoosterTimersController::TimeLeft01(Info(10, -2)), 1.0f);
    EXPECT_FLOAT_EQ(UiHudBoosterTimersController::TimeLeft01(Info(30, 15)), 0.5f);
}
