/*
 * Runs SceneContainerManager, which hands out one named container Transform for a slash-separated
 * path in the active scene, and BehaviourExt, which runs a callable later on behalf of a
 * component. The fixture starts an engine in a scene whose builder adds nothing. Container tests
 * compare addresses to show that an object is reused, and use Weak handles to show that one is
 * gone. Delayed-call tests move time by hand with StepFrame and RunFrames, so the counters follow
 * simulated seconds.
 */
#include "platform/runtime/engine.h"
#include "wexmoorly/utils/behaviour_ext.h"
#include "wexmoorly/utils/scene_container_manager.h"

#include <gtest/gtest.h>

using namespace platform;
using Wexmoorly::Utils::SceneContainerManager;
using Wexmoorly::Utils::Extensions::BehaviourExt;

namespace {
struct Host : Component {};

struct SceneHelpers : ::testing::Test {
    Engine engine;
    void SetUp() override {
        engine.RegisterScene("Game", [](Scene&) {});
        engine.StartWithScene("Game");
    }
};
}  // namespace

TEST_F(SceneHelpers, PathsCreateEachSegmentOnceAndAreCached) {
    auto& manager = SceneContainerManager::Instance(engine);
    Transform& ab = manager.GetContainer("A/B");
    Transform& ac = manager.GetContainer("A/C");
    EXPECT_EQ(&manager.GetContainer("A/B"), &ab);
    EXPECT_EQ(ab.Object().Name(), "B");
    // Both leaves hang under one A, so the second path reused the first segment instead of making
    // a sibling with the same name.
    EXPECT_EQ(ab.Object().Parent(), ac.Object().Parent());
    EXPECT_EQ(ab.Object().Parent()->Name(), "A");
    EXPECT_EQ(ab.Object().Parent()->Parent()->Name(), "SceneContainersRoot");
    EXPECT_EQ(ab.Object().Parent()->Parent()->ChildCount(), 1u);
    EXPECT_EQ(&SceneContainerManager::Instance(engine), &manager);
}

// Slashes that name no segment are passed over, never turned into unnamed objects or a throw.
TEST_F(SceneHelpers, EmptySegmentsOfAPathNameNothing) {
    auto& manager = SceneContainerManager::Instance(engine);
    Transform& coins = manager.GetContainer("Coins");
    Transform& ab = manager.GetContainer("A/B");
    const struct {
        const char* path;
        Transform* expected;
    } cases[] = {{"/Coins", &coins}, {"Coins/", &coins}, {"//Coins", &coins}, {"A//B", &ab}, {"/A/B/", &ab}, {"A///B", &ab}};
    // Each spelling is asked for twice, because the second lookup may be answered from what the
    // first one stored and must lead to the same object.
    for (const auto& c : cases) {
        Transform* got = nullptr;
        EXPECT_NO_THROW(got = &manager.GetContainer(c.path)) << c.path;
        EXPECT_EQ(got, c.expected) << c.path;
        EXPECT_EQ(&manager.GetContainer(c.path), c.expected) << c.path << " (cached)";
    }
    SceneObject& root = *coins.Object().Parent();
    EXPECT_EQ(root.ChildCount(), 2u);   // Coins and A: nothing unnamed was made
    EXPECT_EQ(ab.Object().Parent()->ChildCount(), 1u);
}

TEST_F(SceneHelpers, AfterASceneReloadTheRootIsFresh) {
    // Despite its name, the handle watches the GroundCont object, not the root above it. It
    // empties once the old scene's objects are destroyed.
    Weak<SceneObject> oldRoot(&SceneContainerManager::Instance(engine).GetContainer("GroundCont").Object());
    engine.LoadScene("Game");
    engine.StepFrame(0.016f);
    EXPECT_FALSE(oldRoot);
    // The manager has to be fetched again here, since a reference kept from before the reload
    // would point into the old scene.
    Transform& fresh = SceneContainerManager::Instance(engine).GetContainer("GroundCont");
    EXPECT_EQ(fresh.Object().GetScene(), engine.ActiveScene());
}

TEST_F(SceneHelpers, ASecondManagerInTheSceneRemovesItself) {
    auto& first = SceneContainerManager::Instance(engine);
    SceneObject& extra = engine.ActiveScene()->CreateObject("extra");
    Weak<SceneObject> weak(&extra);
    // The handle watches the whole object, so the surplus manager must take its object with it,
    // not just its own component.
    extra.AddComponent<SceneContainerManager>();
    engine.StepFrame(0.016f);
    EXPECT_FALSE(weak);
    EXPECT_EQ(&SceneContainerManager::Instance(engine), &first);
}

TEST_F(SceneHelpers, DelayedCallsRunOnTimeAndNullActionsAreSkipped) {
    Host& host = engine.ActiveScene()->CreateObject("host").AddComponent<Host>();
    int nextFrame = 0, delayed = 0;
    BehaviourExt::InvokeOnNextFrame(host, [&] { ++nextFrame; });
    BehaviourExt::InvokeWithDelay(host, [&] { ++delayed; }, 0.5f);
    BehaviourExt::InvokeOnNextFrame(host, nullptr);
    // Due in the first 0.1 s frame, so a null action that was kept and called would fail there.
    BehaviourExt::InvokeWithDelay(host, nullptr, 0.1f);
    EXPECT_EQ(nextFrame, 0);
    engine.StepFrame(0.1f);
    EXPECT_EQ(nextFrame, 1);
    engine.RunFrames(3, 0.1f);
    // Four frames of 0.1 s make 0.4 s, short of the 0.5 s delay; two more make 0.6 s. Checking on
    // either side avoids depending on how five float steps add up.
    EXPECT_EQ(delayed, 0);
    engine.RunFrames(2, 0.1f);
    EXPECT_EQ(delayed, 1);
}

TEST_F(SceneHelpers, DelayedCallIsDroppedWhenItsObjectIsDeactivated) {
    Host& host = engine.ActiveScene()->CreateObject("host").AddComponent<Host>();
    int calls = 0;
    BehaviourExt::InvokeWithDelay(host, [&] { ++calls; }, 0.1f);
    host.Object().SetActive(false);
    engine.RunFrames(5, 0.1f);
    EXPECT_EQ(calls, 0);
}

TEST_F(SceneHelpers, ADelayedCallThatDestroysItsOwnObjectEndsItsOtherCalls) {
    // The owner is destroyed at once from inside its own delayed call, and from outside.
    for (const bool fromInside : {true, false}) {
        SCOPED_TRACE(fromInside ? "inside" : "outside");
        Host& host = engine.ActiveScene()->CreateObject("host").AddComponent<Host>();
        // Taken before the calls are set up, as the first of them destroys the object through this
        // reference.
        SceneObject& object = host.Object();
        int calls = 0;
        BehaviourExt::InvokeWithDelay(host, [&] {
            ++calls;
            if (fromInside) engine.DestroyImmediate(object);
        }, 0.1f);
        // Due in the same frame as the first, and later.
        BehaviourExt::InvokeWithDelay(host, [&] { ++calls; }, 0.1f);
        BehaviourExt::InvokeWithDelay(host, [&] { ++calls; }, 0.3f);
        if (!fromInside) engine.DestroyImmediate(object);
        engine.RunFrames(5, 0.1f);
        // From inside, the first call counts 1 and its destruction drops both the call due in the
        // same frame and the one due at 0.3 s. From outside, nothing is left to run.
        EXPECT_EQ(calls, fromInside ? 1 : 0);
    }
}
