/*
 * Tests scene loading, the quit request and the handover of work between threads. The scene tests
 * register setup callbacks by name, ask for a load, step a frame by hand and then look at the
 * active scene or the log. Objects and services write to one shared journal, so the order of its
 * entries shows the order of teardown. The thread tests steer the workers with a flag or wait for
 * the pool to go idle, so their results do not depend on timing.
 */
#include "platform/di/container.h"
#include "platform/runtime/engine.h"
#include "platform/signals/signal_bus.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace platform;

namespace {

struct SceneSignal {};

// Holds the journal by reference, so the journal must live until the scene's container has
// disposed of the service.
struct SceneService : di::IDisposable {
    explicit SceneService(std::vector<std::string>& journal) : journal(journal) {}
    void Dispose() override { journal.push_back("dispose service"); }
    std::vector<std::string>& journal;
};

class Listener : public Component {
public:
    explicit Listener(std::vector<std::string>& journal) : _journal(journal) {}
    // The test never calls this itself, so a non-null _bus after the load shows that the component
    // was injected.
    void Inject(SignalBus& bus) { _bus = &bus; }
    void OnDestroy() override { _journal.push_back("destroy object"); }
    SignalBus* _bus = nullptr;

private:
    std::vector<std::string>& _journal;
};

}  // namespace

TEST(Scenes, AsyncLoadReportsProgressAndTheNewSceneIsActiveFromTheNextFrame) {
    Engine engine;
    std::vector<std::string> journal;
    engine.RegisterScene("A", [](Scene&) {});
    engine.RegisterScene("B", [&](Scene& s) {
        di::Container& c = s.CreateContainer(nullptr);
        c.Bind<SignalBus>();
        // Nothing in the test resolves this service; its journal entry at teardown shows that the
        // container created it all the same.
        c.Bind<SceneService>().FromFactory([&](di::Container&) { return std::make_unique<SceneService>(journal); });
        c.Build();
        c.Resolve<SignalBus>().DeclareSignal<SceneSignal>();
        s.CreateObject("listener").AddComponent<Listener>(journal);
    });
    engine.StartWithScene("A");
    auto op = engine.LoadSceneAsync("B");
    bool completed = false;
    Connection done = op->Completed.Subscribe([&](const AsyncOperation& o) { completed = o.IsDone(); });
    EXPECT_FALSE(op->IsDone());
    engine.StepFrame(0.016f);
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(engine.ActiveSceneName(), "B");
    auto* listener = engine.ActiveScene()->FindObjectOfType<Listener>();
    ASSERT_NE(listener, nullptr);
    ASSERT_NE(listener->_bus, nullptr);

    // Replacing the scene tears down its objects first, then its container.
    engine.LoadScene("A");
    engine.StepFrame(0.016f);
    EXPECT_EQ(journal, (std::vector<std::string>{"destroy object", "dispose service"}));
}

TEST(Scenes, LoadingAnUnknownSceneIsAnError) {
    LogCapture log;
    Engine engine;
    auto op = engine.LoadSceneAsync("Missing");
    engine.StepFrame(0.016f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_TRUE(log.Contains("no scene named \"Missing\""));
}

TEST(Application, QuitRequestRaisesQuitOnceAndStopsTheLoop) {
    Engine engine;
    int quits = 0;
    Connection c = engine.GetApplication().Quitting.Subscribe([&] { ++quits; });
    engine.GetApplication().RequestQuit();
    engine.RunFrames(5, 0.016f);
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(engine.QuitRequested());
    // The quit was requested before the loop began, so none of the five frames is counted.
    EXPECT_EQ(engine.GetTime().frameCount, 0u);
}

// Every item runs once, off the calling thread, and all are done when the call returns;
// a pool busy with other work still finishes the items it was given.
TEST(Threads, RunAllReturnsWithEveryItemDoneOnTheWorkers) {
    WorkerPool pool(3);
    std::atomic<bool> release{false};
    // Occupies one of the three workers until release is set after the loop; a RunAll that waited
    // for the whole pool to go idle would never return.
    pool.Submit([&] {
        while (!release.load()) std::this_thread::yield();
    });
    for (std::size_t count : {0u, 1u, 50u}) {
        std::vector<int> runs(count, 0);
        std::vector<std::thread::id> where(count);
        pool.RunAll(count, [&](std::size_t i) {
            ++runs[i];
            where[i] = std::this_thread::get_id();
        });
        EXPECT_EQ(runs, std::vector<int>(count, 1)) << count << " items";
        // An id still at its default also differs from the calling thread's, so it is the check on
        // runs that proves each item ran.
        for (const auto& id : where) EXPECT_NE(id, std::this_thread::get_id());
    }
    release = true;
    // release is destroyed before pool, so the job reading it has to finish here.
    pool.WaitIdle();
}

TEST(Threads, PostedWorkRunsOnTheMainThreadAtItsPointInTheFrame) {
    Engine engine;
    WorkerPool pool(2);
    std::atomic<int> done{0};
    std::vector<int> applied;
    for (int i = 0; i < 8; ++i)
        pool.Submit([&, i] {
            engine.Dispatcher().Post([&, i] { applied.push_back(i); });
            ++done;
        });
    pool.WaitIdle();
    EXPECT_EQ(done.load(), 8);
    EXPECT_TRUE(applied.empty());
    engine.StepFrame(0.016f);
    // Only the number is checked: the workers race to post, so the order can differ between runs.
    EXPECT_EQ(applied.size(), 8u);
}
