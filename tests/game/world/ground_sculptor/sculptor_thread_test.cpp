// The sculptor's own worker thread (also run under ThreadSanitizer).
#include "sculptor_fixture.h"

#include "platform/scene/scene.h"

namespace Ostrivale::Game::test {
namespace {

// Strokes here only hand work to the worker, so results arrive later. Tests poll with Eventually,
// and release the control and wait for ThreadDone() before relying on a value that must no longer
// change.
struct ThreadedSculptor : SculptorFixture {
    const Vector3 down{0, -1, 0};

    // Switches the worker on with a short delay between passes, and turns the height limits off so
    // that repeated passes keep moving the vertices. The caller's tuning runs last and can
    // override any of this.
    GroundDeformable& makeThreaded(const std::function<void(GroundDeformable&)>& tune = {}) {
        return make([&](GroundDeformable& s) {
            s.SS_MultithreadingSupported = true;
            s.SS_MultithreadingProcessDelay = 1;
            s.SS_EnableHeightLimitations = false;
            if (tune) tune(s);
        });
    }
    // Hands the step over until the worker has taken it and changed its vertices.
    bool sculptUntilChanged(SS_State_Internal state, float radius = 30.0f) {
        // A copy taken before the first hand-over. The result is true as soon as one vertex
        // differs, which may be after one pass or several, so callers compare directions and not
        // exact amounts. The control stays held afterwards.
        const std::vector<Vector3> before = sculptor->ThreadVertices();
        return Eventually([&] {
            sculptor->SS_Funct_DoSculpting({2, 0, 2}, down, radius, 1.0f, state);
            return sculptor->ThreadVertices() != before;
        });
    }
    float threadY(std::uint32_t x, std::uint32_t z) const { return sculptor->ThreadVertices()[at(x, z)].y; }
};

TEST_F(ThreadedSculptor, WorkerRunsThePassesAndTheMeshShowsItsLatestResult) {
    makeThreaded();
    ASSERT_TRUE(sculptor->WorkerAlive());
    ASSERT_TRUE(sculptUntilChanged(SS_State_Internal::Lower));
    EXPECT_LT(threadY(2, 2), 0.0f);
    // The worker measures in local units with a twentieth of the radius: 30 / 20 = 1.5.
    EXPECT_EQ(threadY(4, 2), 0.0f);
    sculptor->GlobalReceived_SetControlInput(false);   // release: no more passes
    ASSERT_TRUE(Eventually([&] { return sculptor->ThreadDone(); }));
    const std::vector<Vector3> settled = sculptor->ThreadVertices();
    // The mesh takes over the worker's vertices during a call on this thread. A stroke with state
    // None and no radius or strength moves nothing, but gives the mesh the chance to catch up.
    ASSERT_TRUE(Eventually([&] {
        sculptor->SS_Funct_DoSculpting({2, 0, 2}, down, 0.0f, 0.0f, SS_State_Internal::None);
        return shown() == settled;
    }));
}

TEST_F(ThreadedSculptor, RaiseMeansRaiseOnBothPaths) {
    makeThreaded();
    // Checks the sign on the worker, matching the unthreaded test in which raising also ends above
    // 0.
    ASSERT_TRUE(sculptUntilChanged(SS_State_Internal::Raise));
    EXPECT_GT(threadY(2, 2), 0.0f);
}

TEST_F(ThreadedSculptor, HeldControlRepeatsPassesUntilReleased) {
    makeThreaded();
    ASSERT_TRUE(sculptUntilChanged(SS_State_Internal::Lower));
    const float first = threadY(2, 2);
    // No further stroke is handed over here, so a lower value can only come from the worker
    // repeating the held one.
    EXPECT_TRUE(Eventually([&] { return threadY(2, 2) < first; }));
    sculptor->GlobalReceived_SetControlInput(false);
    ASSERT_TRUE(Eventually([&] { return sculptor->ThreadDone(); }));
    const float released = threadY(2, 2);
    // Leaves time for many more passes at the short delay set in makeThreaded(); the height must
    // not move in that time.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(threadY(2, 2), released);
}

TEST_F(ThreadedSculptor, SmoothEvensOutABump) {
    makeThreaded([](GroundDeformable& s) {
        s.SS_UseSmoothFunct = true;
        s.SS_smoothType = SS_SmoothType_Internal::LaplacianFilter;
        s.SS_SmoothIntensity = 1.0f;
    });
    // A radius of 10 is 0.5 in local units, so the centre alone rises and its neighbours stay at
    // 0.
    ASSERT_TRUE(sculptUntilChanged(SS_State_Internal::Raise, 10.0f));
    // A raise that was still held would go on growing the bump after its height had been read.
    sculptor->GlobalReceived_SetControlInput(false);
    ASSERT_TRUE(Eventually([&] { return sculptor->ThreadDone(); }));
    const float bump = threadY(2, 2);
    // A radius of 100 is 5 in local units and takes in the neighbours too. Averaging with their
    // lower heights pulls the centre down.
    ASSERT_TRUE(sculptUntilChanged(SS_State_Internal::Smooth, 100.0f));
    EXPECT_LT(threadY(2, 2), bump);
}

TEST_F(ThreadedSculptor, StylizeMovesTowardsTheNearestVertex) {
    makeThreaded([](GroundDeformable& s) { s.SS_StylizeIntensity = 0.5f; });
    ASSERT_TRUE(sculptUntilChanged(SS_State_Internal::Stylize, 10.0f));   // local radius 0.5
    sculptor->GlobalReceived_SetControlInput(false);
    ASSERT_TRUE(Eventually([&] { return sculptor->ThreadDone(); }));
    // (2, 0, 2) moves halfway to its first nearest neighbour, (2, 0, 1), at least once.
    EXPECT_LT(sculptor->ThreadVertices()[at(2, 2)].z, 2.0f);
}

TEST_F(ThreadedSculptor, HistoryUndoAndRestoreWorkWhileTheWorkerRuns) {
    makeThreaded([](GroundDeformable& s) { s.SS_RecordHistory = true; });
    sculptor->GlobalReceived_SetControlInput(true);   // records the start
    ASSERT_TRUE(sculptUntilChanged(SS_State_Internal::Noise));
    // Recording, stroking and undoing in turn makes both threads use the vertices and the history
    // at once, which is what the sanitizer run needs to see.
    for (int i = 0; i < 20; ++i) {
        sculptor->SS_Funct_RecordToHistory();
        sculptor->SS_Funct_DoSculpting({2, 0, 2}, down, 30.0f, 1.0f, SS_State_Internal::Noise);
        sculptor->SS_Funct_Undo();
    }
    sculptor->SS_Funct_RestoreOriginal();
    sculptor->GlobalReceived_SetControlInput(false);
    ASSERT_TRUE(Eventually([&] { return sculptor->ThreadDone(); }));
    // A pass still under way could change the vertices after the first restore. This one comes
    // once the worker is done, so exact equality can be asked for.
    sculptor->SS_Funct_RestoreOriginal();
    EXPECT_EQ(sculptor->ThreadVertices(), sculptor->OriginVertices());
    EXPECT_EQ(shown(), sculptor->OriginVertices());
}

TEST_F(ThreadedSculptor, WorkerIsRestartedAfterStartAndStoppedWhenDisabled) {
    makeThreaded();
    engine.RunSeconds(0.7);   // the check at start replaces the worker after half a second
    EXPECT_TRUE(sculptor->WorkerAlive());
    sculptor->SetEnabled(false);
    // Disabling has to stop the worker inside the call, since no frame runs before this check.
    // Enabling is given 0.2 seconds to bring it back.
    EXPECT_FALSE(sculptor->WorkerAlive());
    sculptor->SetEnabled(true);
    engine.RunSeconds(0.2);
    EXPECT_TRUE(sculptor->WorkerAlive());
}

TEST_F(ThreadedSculptor, DestroyingTheObjectStopsAndJoinsTheWorker) {
    makeThreaded();
    ASSERT_TRUE(sculptUntilChanged(SS_State_Internal::Lower));
    engine.Destroy(*ground);
    step();   // the worker is joined before the component goes away
    // The sculptor is gone by now, so there is nothing to read from it; the test passes if step()
    // returns.
    SUCCEED();
}

TEST_F(ThreadedSculptor, QuittingStopsTheWorker) {
    makeThreaded();
    engine.Quit();
    // Read without another frame, so quitting itself has to end the thread.
    EXPECT_FALSE(sculptor->WorkerAlive());
}

}  // namespace
}  // namespace Ostrivale::Game::test
