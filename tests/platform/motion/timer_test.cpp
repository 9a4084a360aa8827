/*
 * Runs an engine in fixed steps and checks in which frames timers fire and what ends them. Actions
 * record the frame number, so a time such as 0.3 s at 0.1 s a frame becomes an exact frame, 3. A
 * timer without an owner object lives only as long as its Connection, which is why the tests keep
 * the returned value even where they never use it again.
 */
#include "platform/motion/timers.h"
#include "platform/runtime/engine.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

struct TimerTest : ::testing::Test {
    Engine engine;
    Timers& timers = engine.AddModule<Timers>(engine.GetTime());
    std::vector<uint64_t> fired;   // frame numbers

    TimerTest() {
        engine.RegisterScene("Main", [](Scene&) {});
        engine.StartWithScene("Main");
    }
    Timers::Action record() {
        // The frame number is read when the timer fires, not when the action is made.
        return [this] { fired.push_back(engine.GetTime().frameCount); };
    }
};

}  // namespace

TEST_F(TimerTest, TimerFiresOnceWhenItsTimeHasCome) {
    Connection c = timers.Timer(0.3f, record());
    engine.RunFrames(10, 0.1f);
    EXPECT_EQ(fired, (std::vector<uint64_t>{3}));
    EXPECT_EQ(timers.ActiveCount(), 0u);
}

TEST_F(TimerTest, IntervalTicksEveryPeriodUntilItsConnectionEnds) {
    Connection c = timers.Interval(0.2f, record());
    engine.RunFrames(7, 0.1f);
    EXPECT_EQ(fired, (std::vector<uint64_t>{2, 4, 6}));
    c.Disconnect();
    engine.RunFrames(6, 0.1f);
    EXPECT_EQ(fired.size(), 3u);
}

TEST_F(TimerTest, DueTimeThenPeriod) {
    // The first number is the wait and the second the period: 0.3 s, then every 0.1 s, gives
    // frames 3, 4 and 5.
    Connection c = timers.Timer(0.3f, 0.1f, record());
    engine.RunFrames(5, 0.1f);
    EXPECT_EQ(fired, (std::vector<uint64_t>{3, 4, 5}));
}

TEST_F(TimerTest, EndsWithTheOwnerConnectionsOrOwnerObject) {
    {
        // The closing brace destroys the collection and with it the interval, so the three frames
        // after it add nothing.
        Connections owner;
        owner += timers.Interval(0.1f, record());
        engine.RunFrames(2, 0.1f);
    }
    engine.RunFrames(3, 0.1f);
    EXPECT_EQ(fired, (std::vector<uint64_t>{1, 2}));

    fired.clear();
    SceneObject& hero = engine.ActiveScene()->CreateObject("hero");
    timers.Interval(0.1f, record(), TimerOptions{TimerClock::Scaled, &hero}).Release();
    engine.RunFrames(2, 0.1f);
    engine.DestroyImmediate(hero);
    engine.RunFrames(3, 0.1f);
    EXPECT_EQ(fired.size(), 2u);
    EXPECT_EQ(timers.ActiveCount(), 0u);
}

TEST_F(TimerTest, GameTimeByDefaultRealTimeWhenAsked) {
    Connection scaled = timers.Timer(0.5f, [this] { fired.push_back(1); });
    Connection real = timers.Timer(0.5f, [this] { fired.push_back(2); }, TimerOptions{TimerClock::Unscaled});
    // At half speed five frames bring 0.25 s of game time but 0.5 s of real time, so only the
    // unscaled timer is due; the scaled one needs all ten.
    engine.SetTimeScale(0.5f);
    engine.RunFrames(5, 0.1f);
    EXPECT_EQ(fired, (std::vector<uint64_t>{2}));
    engine.RunFrames(5, 0.1f);
    EXPECT_EQ(fired, (std::vector<uint64_t>{2, 1}));
}

TEST_F(TimerTest, FrameTimerFiresThatManyFramesLater) {
    engine.RunFrames(2, 0.1f);
    // Two frames have already passed, so three more lead to frame 5: the count starts at creation.
    Connection c = timers.TimerFrames(3, record());
    engine.RunFrames(5, 0.1f);
    EXPECT_EQ(fired, (std::vector<uint64_t>{5}));
}

TEST_F(TimerTest, AnActionMayStopItsOwnTimer) {
    // Declared before the timer is made so that the action can refer to it; the assignment is done
    // before the first tick runs.
    Connection c;
    int ticks = 0;
    c = timers.Interval(0.1f, [&] {
        if (++ticks == 2) c.Disconnect();
    });
    engine.RunFrames(6, 0.1f);
    EXPECT_EQ(ticks, 2);
}

TEST_F(TimerTest, TimersMadeByAnActionWaitForTheNextFrameAndTheRestStillRun) {
    // The action makes enough timers to move the list it is walked from; the timer after it
    // still fires this frame and the new ones only from the next.
    std::vector<Connection> made;
    std::vector<std::pair<int, uint64_t>> order;   // (which, frame)
    Connection first = timers.TimerFrames(1, [&] {
        order.emplace_back(0, engine.GetTime().frameCount);
        for (int i = 0; i < 64; ++i)
            made.push_back(timers.TimerFrames(1, [&, i] { order.emplace_back(10 + i, engine.GetTime().frameCount); }));
    });
    Connection second = timers.TimerFrames(1, [&] { order.emplace_back(1, engine.GetTime().frameCount); });
    const uint64_t start = engine.GetTime().frameCount;
    engine.RunFrames(3, 0.1f);
    // One entry from each outer timer and 64 from the new ones. The indices checked below also
    // require the new timers to fire in the order they were made.
    ASSERT_EQ(order.size(), 66u);
    EXPECT_EQ(order[0], std::make_pair(0, start + 1));
    EXPECT_EQ(order[1], std::make_pair(1, start + 1));
    for (int i = 0; i < 64; ++i) EXPECT_EQ(order[2 + i], std::make_pair(10 + i, start + 2)) << i;
    EXPECT_EQ(timers.ActiveCount(), 0u);
}
