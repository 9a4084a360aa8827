// The background path with a real worker pool (also run under ThreadSanitizer).
#include "deform_fixture.h"
#include "probe_deformer.h"

#include "game/deform/deformers.h"

#include "platform/runtime/log.h"
#include "platform/runtime/threads.h"

#include <cstring>

namespace Ostrivale::Game::Deform::test {
namespace {

struct Background : ManagerFixture {
    ProbeLog log;
    Gate gate;
    platform::WorkerPool pool{2};   // outlives the engine's objects: joined last
    platform::MeshFilter* filter = nullptr;
    const std::vector<Vector3> quad{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}, {0, 0, 1}};

    void SetUp() override {
        EngineFixture::SetUp();
        engine.ProjectContainer()->Bind<platform::WorkerPool>().FromInstance(pool);
        object = &scene().CreateObject("Deformed");
        manager = &object->AddComponent<DeformerComponentManager>();
        filter = &giveMesh(quad);
    }
    void TearDown() override {
        gate.Open();
        pool.WaitIdle();
    }
    std::vector<Vector3> shown() const { return manager->GetCurrentMesh()->Vertices(); }
    // Frames until the running update is shown (the pool may lag behind a fast loop).
    void stepUntilShown() {
        for (int i = 0; i < 1000 && manager->AsyncUpdateInProgress(); ++i) {
            pool.WaitIdle();
            step();
        }
    }
};

TEST_F(Background, PassRunsOnAPoolWorker) {
    object->AddComponent<ProbeDeformer>(log, "a").step = {0, 1, 0};
    step();
    pool.WaitIdle();
    step();   // shows the pass, and may start the next one on a worker
    std::unique_lock lock(log.mutex);
    ASSERT_FALSE(log.modifyThreads.empty());
    EXPECT_NE(log.modifyThreads.back(), std::this_thread::get_id());
    lock.unlock();
    EXPECT_FLOAT_EQ(shown()[0].y, 1.0f);
}

TEST_F(Background, MainThreadKeepsRunningFramesWhileAPassIsHeld) {
    auto& held = object->AddComponent<ProbeDeformer>(log, "held", &gate);
    held.step = {0, 1, 0};
    step();   // Start runs one instant pass: let it through first
    gate.AwaitEntered();
    step(5);   // frames go on; no second update starts while one runs
    EXPECT_TRUE(manager->AsyncUpdateInProgress());
    gate.Open();
    stepUntilShown();
    EXPECT_FLOAT_EQ(shown()[0].y, 1.0f);
}

TEST_F(Background, SettingsChangeFreelyWhilePassesRun) {
    auto& probe = object->AddComponent<ProbeDeformer>(log, "probe");
    auto& twist = object->AddComponent<TwistDeformer>();
    for (int frame = 0; frame < 30; ++frame) {
        twist.angle = static_cast<float>(frame);   // the main thread writes while a worker runs the stack
        probe.step = {0, 2, 0};
        step();
    }
    twist.angle = 0.0f;
    step();
    stepUntilShown();
    step();   // a pass that took the last settings
    stepUntilShown();
    EXPECT_FLOAT_EQ(shown()[0].y, 2.0f);
}

TEST_F(Background, DeformerDestroyedDuringAPassIsNeverTouchedAgain) {
    object->AddComponent<ProbeDeformer>(log, "first", &gate);
    object->AddComponent<OtherProbeDeformer>(log, "second").step = {0, 1, 0};
    step();
    gate.AwaitEntered();   // "first" is held on the worker, "second" not reached yet
    log.Clear();
    ASSERT_TRUE(object->RemoveComponent<OtherProbeDeformer>());
    step();   // the removed deformer is freed at the end of this frame
    gate.Open();
    stepUntilShown();
    for (const std::string& call : log.Calls()) EXPECT_EQ(call.rfind("second", 0), std::string::npos) << call;
    EXPECT_FLOAT_EQ(shown()[0].y, 0.0f);
}

TEST_F(Background, ManagerDestroyedDuringAPassIsNeverTouchedAgain) {
    object->AddComponent<ProbeDeformer>(log, "held", &gate).step = {0, 1, 0};
    step();
    gate.AwaitEntered();
    ASSERT_TRUE(object->RemoveComponent<DeformerComponentManager>());
    step();   // the manager is freed at the end of this frame, its update still running
    gate.Open();
    pool.WaitIdle();
    step(2);
    EXPECT_EQ(object->GetComponent<DeformerComponentManager>(), nullptr);
}

TEST_F(Background, ResetsSkipWhileAPassOwnsTheWorkingSet) {
    object->AddComponent<ProbeDeformer>(log, "held", &gate);
    step();
    gate.AwaitEntered();
    EXPECT_FALSE(manager->ResetVertexData());
    EXPECT_FALSE(manager->RecreateVertexData());
    EXPECT_FALSE(manager->DiscardChanges());
    EXPECT_FALSE(manager->SetTarget(*filter, true));
    manager->updateMode = UpdateMode::Stop;   // skips its reset while the pass runs
    step();
    gate.Open();
    stepUntilShown();
    step();
    EXPECT_TRUE(manager->ResetVertexData());
    EXPECT_EQ(shown(), quad);
}

TEST_F(Background, FailedPassClearsTheFlagLogsAndTheNextFrameStartsAgain) {
    auto& broken = object->AddComponent<ProbeDeformer>(log, "broken");
    broken.step = {0, 1, 0};
    step();   // Start's instant pass and a first background pass: fine
    pool.WaitIdle();
    broken.dropVertex = true;
    platform::LogCapture capture;
    step();   // shows the first, starts the broken background pass
    pool.WaitIdle();
    manager->updateMode = UpdateMode::Pause;   // finish it without starting another
    step();
    EXPECT_TRUE(capture.Contains("ERROR#dfm101upd"));
    EXPECT_FALSE(manager->AsyncUpdateInProgress());
    EXPECT_EQ(manager->meshData.vertices, quad);
    EXPECT_FLOAT_EQ(shown()[0].y, 1.0f);   // the last good result stays shown
    broken.dropVertex = false;
    manager->updateMode = UpdateMode::UpdateAsync;
    step();
    stepUntilShown();
    EXPECT_FLOAT_EQ(shown()[0].y, 1.0f);
}

TEST_F(Background, WholeStackRunsOffTheMainThreadFrameAfterFrame) {
    auto& sin = object->AddComponent<SinDeformer>();
    sin.speed = 1.0f;
    object->AddComponent<RippleDeformer>().speed = 0.5f;
    object->AddComponent<NoiseDeformer>().speed = {0.1f, 0.0f, 0.0f};
    object->AddComponent<WaveDeformer>();
    for (int frame = 0; frame < 60; ++frame) {
        sin.sin.frequency = 5.0f + frame * 0.1f;   // changed freely while passes run
        step();
    }
    stepUntilShown();
    EXPECT_NE(shown(), quad);
}

// What the worker shows (positions, normals by each mode, bounds) is what the instant path
// shows for the same settings a frame earlier, to the bit, through changes of mode.
TEST_F(Background, AResultFromTheWorkerEqualsTheInstantOneToTheBit) {
    std::vector<Vector3> grid;
    for (int z = 0; z < 6; ++z)
        for (int x = 0; x < 6; ++x)
            for (Vector3 corner : {Vector3{0, 0, 0}, Vector3{0, 0, 1}, Vector3{1, 0, 0}})
                grid.push_back(Vector3{float(x), 0.1f * float((x * 7 + z) % 5), float(z)} + corner * 0.9f);
    struct Stack {
        DeformerComponentManager* manager;
        TwistDeformer* twist;
    };
    auto stack = [&](const char* name, UpdateMode mode) {
        platform::SceneObject& o = scene().CreateObject(name);
        o.AddComponent<platform::MeshFilter>(std::make_shared<platform::Mesh>(MeshOf(grid)));
        auto& m = o.AddComponent<DeformerComponentManager>();
        m.updateMode = mode;
        auto& twist = o.AddComponent<TwistDeformer>();
        twist.axis = &o.CreateChild("IdentityAxis");
        o.AddComponent<ScaleAlongNormalDeformer>().amount = 0.05f;
        return Stack{&m, &twist};
    };
    const Stack instant = stack("instant", UpdateMode::UpdateInstant), async = stack("async", UpdateMode::UpdateAsync);
    struct Shown {
        std::vector<Vector3> vertices, normals;
        Bounds bounds;
        bool operator==(const Shown& o) const {
            return vertices.size() == o.vertices.size() && normals.size() == o.normals.size() &&
                   std::memcmp(vertices.data(), o.vertices.data(), vertices.size() * sizeof(Vector3)) == 0 &&
                   std::memcmp(normals.data(), o.normals.data(), normals.size() * sizeof(Vector3)) == 0 &&
                   std::memcmp(&bounds, &o.bounds, sizeof(Bounds)) == 0;
        }
    };
    auto shownBy = [](const DeformerComponentManager& m) {
        const auto mesh = m.GetCurrentMesh();
        return Shown{mesh->Vertices(), mesh->Normals(), mesh->GetBounds()};
    };
    const NormalsCalculationMode modes[] = {NormalsCalculationMode::Recalculate, NormalsCalculationMode::Smooth,
                                            NormalsCalculationMode::Maintain, NormalsCalculationMode::Original,
                                            NormalsCalculationMode::Maintain, NormalsCalculationMode::Recalculate};
    std::vector<Shown> instantFrames, asyncFrames;
    for (int frame = 0; frame < 24; ++frame) {
        for (const Stack& s : {instant, async}) {
            s.twist->angle = 10.0f + 7.0f * float(frame);
            s.manager->normalsCalculation = modes[frame / 4];
        }
        pool.WaitIdle();
        step();
        instantFrames.push_back(shownBy(*instant.manager));
        asyncFrames.push_back(shownBy(*async.manager));
    }
    for (std::size_t frame = 2; frame < asyncFrames.size(); ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_TRUE(asyncFrames[frame] == instantFrames[frame - 1]);
    }
}

}  // namespace
}  // namespace Ostrivale::Game::Deform::test
