/*
 * Checks how routines started on a component move forward with the engine's frames. Worker has a
 * routine for each kind of wait and logs around it; the tests start one under a name, step frames
 * and compare the log. StartRoutine runs the body up to its first wait at once, and everything
 * after that needs a frame.
 */
#include "platform/runtime/engine.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

class Worker : public Component {
public:
    std::vector<std::string> log;
    bool flag = false;

    Routine waitsAFrame() {
        log.push_back("begin");
        co_await WaitFrame();
        log.push_back("after frame");
    }
    Routine waitsSeconds(double s) {
        co_await WaitSeconds(s);
        log.push_back("after seconds");
    }
    Routine waitsForFlag() {
        // The condition reads the member anew at each check, so a test can set flag while the
        // routine is suspended.
        co_await WaitUntil([this] { return flag; });
        log.push_back("flag");
    }
    // Takes the tag by value so that the coroutine keeps its own copy across waits. It has no end
    // of its own and runs until it is stopped.
    Routine ticks(std::string tag) {
        for (;;) {
            log.push_back(tag);
            co_await WaitFrame();
        }
    }
    Routine inner() {
        log.push_back("inner begin");
        co_await WaitFrame();
        log.push_back("inner end");
    }
    Routine outer() {
        co_await inner();
        log.push_back("outer end");
    }
    Routine endOfFrame() {
        co_await WaitEndOfFrame();
        log.push_back("end of frame");
    }
};

struct RoutineFixture : ::testing::Test {
    Engine engine;
    Worker* worker = nullptr;
    void SetUp() override {
        engine.RegisterScene("Main", [](Scene&) {});
        engine.StartWithScene("Main");
        // The component belongs to its object, so this pointer is good until that object is
        // destroyed.
        worker = &engine.ActiveScene()->CreateObject("w").AddComponent<Worker>();
    }
};

}  // namespace

TEST_F(RoutineFixture, RunsToItsFirstWaitWhenStartedAndResumesNextFrame) {
    worker->StartRoutine("r", worker->waitsAFrame());
    EXPECT_EQ(worker->log, (std::vector<std::string>{"begin"}));
    engine.StepFrame(0.016f);
    EXPECT_EQ(worker->log, (std::vector<std::string>{"begin", "after frame"}));
    EXPECT_FALSE(worker->IsRoutineRunning("r"));
}

TEST_F(RoutineFixture, WaitSecondsUsesScaledTime) {
    engine.SetTimeScale(0.5f);
    worker->StartRoutine("r", worker->waitsSeconds(1.0));
    engine.RunFrames(99, 0.02f);   // 0.99 s of scaled time
    EXPECT_TRUE(worker->log.empty());
    // Brings the scaled time to 1.01 s, past the limit by enough that rounding does not matter.
    engine.RunFrames(2, 0.02f);
    EXPECT_EQ(worker->log, (std::vector<std::string>{"after seconds"}));
}

TEST_F(RoutineFixture, WaitUntilChecksEachFrame) {
    worker->StartRoutine("r", worker->waitsForFlag());
    engine.RunFrames(3, 0.016f);
    EXPECT_TRUE(worker->log.empty());
    worker->flag = true;
    engine.StepFrame(0.016f);
    EXPECT_EQ(worker->log, (std::vector<std::string>{"flag"}));
}

TEST_F(RoutineFixture, StopByNameStopsEveryRoutineOfThatName) {
    worker->StartRoutine("tick", worker->ticks("a"));
    worker->StartRoutine("tick", worker->ticks("b"));
    worker->StartRoutine("other", worker->ticks("c"));
    worker->StopRoutine("tick");
    // Drops what the three routines logged on being started.
    worker->log.clear();
    engine.StepFrame(0.016f);
    EXPECT_EQ(worker->log, (std::vector<std::string>{"c"}));
    EXPECT_FALSE(worker->IsRoutineRunning("tick"));
    EXPECT_TRUE(worker->IsRoutineRunning("other"));
}

TEST_F(RoutineFixture, RoutinesEndWhenTheObjectIsDeactivatedOrDestroyed) {
    worker->StartRoutine("tick", worker->ticks("a"));
    worker->Object().SetActive(false);
    // Switched on again so that silence proves the routine ended, and was not merely paused with
    // its object.
    worker->Object().SetActive(true);
    worker->log.clear();
    engine.StepFrame(0.016f);
    EXPECT_TRUE(worker->log.empty());

    worker->StartRoutine("tick", worker->ticks("a"));
    // The object goes at the end of the first of the frames below, so worker must not be used
    // after them.
    engine.Destroy(worker->Object());
    engine.RunFrames(3, 0.016f);   // must not touch the destroyed component
    SUCCEED();
}

TEST_F(RoutineFixture, AwaitingARoutineRunsItToItsEndFirst) {
    worker->StartRoutine("r", worker->outer());
    EXPECT_EQ(worker->log, (std::vector<std::string>{"inner begin"}));
    engine.StepFrame(0.016f);
    // The awaiting routine goes on in the same frame in which the inner one ends.
    EXPECT_EQ(worker->log, (std::vector<std::string>{"inner begin", "inner end", "outer end"}));
}

TEST_F(RoutineFixture, EndOfFrameResumesInTheSameFrame) {
    worker->StartRoutine("r", worker->endOfFrame());
    engine.StepFrame(0.016f);
    EXPECT_EQ(worker->log, (std::vector<std::string>{"end of frame"}));
}
