/*
 * Tests a pool of scene objects made from a registered template: filling it, taking and returning
 * objects, growing on demand and refusing misuse. The fixture starts an engine with one scene and
 * a container object, and the pooled component writes what happens to it into a journal the
 * fixture owns. Tests drive the pool, run frames of 0.1 s and then compare the journal, the pool's
 * counts and the container's children. The journal is reached through a static pointer, which must
 * be set before a pooled object wakes.
 */
#include "platform/motion/timers.h"
#include "platform/motion/tweens.h"
#include "platform/pool/object_pool.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// A pooled coin: on every use it starts a routine, a tween and a timer that write into it
// and into the journal under the use's number.
class Coin final : public Component {
public:
    // Static because the template builds the component without arguments. note() dereferences it
    // unchecked, so no Coin may wake, be enabled or finish a use while it is null.
    static inline std::vector<std::string>* journal = nullptr;
    void Awake() override { note("awake"); }
    void OnEnable() override { note("enable at " + std::to_string(static_cast<int>(GetTransform().Position().x))); }
    // The routine and the timer are due at 0.5 s and the tween completes at 1 s. The tween and the
    // timer name this component as their owner, which ties them to the object's use.
    void BeginUse(int use, Tweens& tweens, Timers& timers) {
        _use = use;
        StartRoutine("doSpin", spin());
        tweens.Float(0.0f, 1.0f, 1.0f, [this](float) { ++writes; }).SetOwner(*this).OnComplete([this] { note("tween"); });
        timers.Timer(0.5f, [this] { note("timer"); }, TimerOptions{TimerClock::Scaled, this}).Release();
    }
    int writes = 0;

private:
    Routine spin() {
        co_await WaitSeconds(0.5);
        note("routine");
    }
    void note(const std::string& what) { journal->push_back("use " + std::to_string(_use) + ": " + what); }
    int _use = 0;
};

struct ObjectPoolTest : ::testing::Test {
    std::vector<std::string> journal;   // outlives the engine
    // Members are built top to bottom and destroyed in reverse: the module references below need a
    // built engine, and the pool goes before the engine does.
    Engine engine;
    Tweens& tweens = engine.AddModule<Tweens>(engine.GetTime());
    Timers& timers = engine.AddModule<Timers>(engine.GetTime());
    ObjectPool pool;
    SceneObject* container = nullptr;

    ObjectPoolTest() {
        Coin::journal = &journal;
        engine.GetTemplates().Register("Coin", [](SceneObject& root) {
            root.AddComponent<Coin>();
            root.CreateChild("Shine");
        });
        engine.RegisterScene("Main", [](Scene&) {});
        engine.StartWithScene("Main");
        container = &engine.ActiveScene()->CreateObject("Coins");
    }
    // A destructor's body runs before the members are destroyed, so the pointer is already null
    // while the engine goes down. A teardown callback in Coin must not write a note.
    ~ObjectPoolTest() override { Coin::journal = nullptr; }
    void frames(int n) { engine.RunFrames(n, 0.1f); }
    // Gives the position in pool order, or the pool's size when the object is not in it: a
    // stranger to a pool of 3 gives 3.
    int index(const SceneObject* o) const {
        const auto all = pool.Objects();
        return static_cast<int>(std::find(all.begin(), all.end(), o) - all.begin());
    }
};

}  // namespace

TEST_F(ObjectPoolTest, FillsOnceWithInactiveObjectsOfTheTemplateUnderTheContainer) {
    ASSERT_TRUE(pool.Fill(engine, "Coin", *container, 3));
    EXPECT_EQ(container->ChildCount(), 3u);
    EXPECT_EQ(pool.Size(), 3u);
    EXPECT_EQ(pool.FreeCount(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(pool.Objects()[i], container->Child(i));
        EXPECT_FALSE(container->Child(i)->ActiveSelf());
        EXPECT_EQ(container->Child(i)->Name(), "Coin");
    }
    EXPECT_TRUE(journal.empty()) << "nothing of an object runs before it is first taken";

    LogCapture log;
    EXPECT_FALSE(pool.Fill(engine, "Coin", *container, 5));
    ObjectPool unknown;
    EXPECT_FALSE(unknown.Fill(engine, "NoSuchTemplate", *container, 2));
    EXPECT_EQ(log.Count("ERROR#Pool"), 2);
    EXPECT_EQ(container->ChildCount(), 3u);
}

TEST_F(ObjectPoolTest, RequestsTakeTheFirstFreeInPoolOrderAndAreDroppedOrCutWhenNoneIsFree) {
    pool.Fill(engine, "Coin", *container, 3);
    SceneObject* a = pool.Take();
    SceneObject* b = pool.Take();
    EXPECT_EQ(index(a), 0);
    EXPECT_EQ(index(b), 1);
    EXPECT_TRUE(a->ActiveSelf());
    // Free while inactive, however it got there: the first free one is taken again.
    a->SetActive(false);
    EXPECT_EQ(pool.Take(), a);
    EXPECT_EQ(index(pool.Take()), 2);
    EXPECT_EQ(pool.Take(), nullptr) << "a request that finds none is dropped";
    pool.Return(*b);
    // Only b is free here, so a request for five gives one object.
    const std::vector<SceneObject*> cut = pool.Take(5);
    EXPECT_EQ(cut, std::vector<SceneObject*>{b}) << "a request for several is cut to the free ones";
    EXPECT_EQ(container->ChildCount(), 3u) << "nothing is made after the fill";
}

TEST_F(ObjectPoolTest, ConfigureRunsBeforeTheObjectIsLive) {
    pool.Fill(engine, "Coin", *container, 1);
    pool.TakeComponent<Coin>([](SceneObject& o) { o.GetTransform().SetPosition(Vector3(7.0f, 0.0f, 0.0f)); });
    // The number is still 0 because BeginUse has not run. The 7 shows that the position was set
    // before OnEnable read it.
    EXPECT_EQ(journal, (std::vector<std::string>{"use 0: awake", "use 0: enable at 7"}));
}

TEST_F(ObjectPoolTest, GivingBackStopsRoutinesTweensAndTimersOfTheEarlierUse) {
    pool.Fill(engine, "Coin", *container, 1);
    Coin* coin = pool.TakeComponent<Coin>();
    coin->BeginUse(1, tweens, timers);
    // Two frames are 0.2 s, so all three pieces of work are still pending when the object goes
    // back.
    frames(2);
    const int writesOfFirstUse = coin->writes;
    pool.Return(coin->Object());
    // Two more seconds would be enough for leftovers of the first use to fire.
    frames(20);
    EXPECT_EQ(coin->writes, writesOfFirstUse);

    ASSERT_EQ(pool.TakeComponent<Coin>(), coin);
    coin->BeginUse(2, tweens, timers);
    frames(20);
    // Only the second use's routine, timer and tween were heard of.
    EXPECT_EQ(journal, (std::vector<std::string>{"use 0: awake", "use 0: enable at 0", "use 1: enable at 0", "use 2: routine",
                                                 "use 2: timer", "use 2: tween"}));
}

TEST_F(ObjectPoolTest, AGrowingPoolMakesOneMoreWhenARequestFindsNoneFree) {
    ObjectPool fixed;
    fixed.Fill(engine, "Coin", *container, 1);
    pool.Fill(engine, "Coin", *container, 1, PoolGrowth::OnDemand);
    EXPECT_EQ(pool.Take(3).size(), 3u);
    EXPECT_EQ(pool.Size(), 3u);
    EXPECT_EQ(fixed.Take(3).size(), 1u);
    // Three from the grown pool and one from the fixed pool, under the same container.
    EXPECT_EQ(container->ChildCount(), 4u);
    // Given back, the grown objects are reused in pool order before any more are made.
    pool.ReturnAll();
    EXPECT_EQ(index(pool.Take()), 0);
    EXPECT_EQ(pool.Size(), 3u);
}

TEST_F(ObjectPoolTest, MisuseIsAnErrorAndChangesNothing) {
    LogCapture log;
    EXPECT_EQ(pool.Take(), nullptr);   // never filled
    pool.Fill(engine, "Coin", *container, 2);
    SceneObject& stranger = engine.ActiveScene()->CreateObject("stranger");
    pool.Return(stranger);
    EXPECT_TRUE(stranger.ActiveSelf());
    // Destroyed behind the pool's back: the pool is one smaller and says so.
    engine.DestroyImmediate(*pool.Objects()[0]);
    EXPECT_NE(pool.Take(), nullptr);
    EXPECT_EQ(pool.Take(), nullptr);
    // One error each for the take before the fill, the stranger and the lost object; merely
    // finding none free is not an error.
    EXPECT_EQ(log.Count("ERROR#Pool"), 3);
}
