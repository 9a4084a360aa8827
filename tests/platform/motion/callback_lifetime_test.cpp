// Tweens and timers that call back end with their owner, also when a callback destroys it.
// Every callback below writes into its owner: one that ran after the owner was freed would
// be a use after free, which the sanitizer run reports.
#include "platform/motion/timers.h"
#include "platform/motion/tweens.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/scene/scene_object.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace platform;

namespace {

// An owner whose callbacks write into it.
class Host final : public Component {
public:
    explicit Host(std::vector<std::string>& journal) : _journal(journal) {}
    // Writes to the object itself as well as to the journal: the count makes a late call touch
    // freed memory, while the journal keeps the record readable after the host is gone.
    void Note(const std::string& what) {
        ++calls;
        _journal.push_back(what);
    }
    int calls = 0;

private:
    // Held by reference, so the vector must outlive every host; the fixture declares it before the
    // engine for that reason.
    std::vector<std::string>& _journal;
};

struct CallbackLifetime : ::testing::Test {
    std::vector<std::string> journal;   // outlives the engine
    Engine engine;
    // The modules are added in member initialisers, so the engine has to be declared above them.
    Tweens& tweens = engine.AddModule<Tweens>(engine.GetTime());
    Timers& timers = engine.AddModule<Timers>(engine.GetTime());

    CallbackLifetime() {
        engine.RegisterScene("Main", [](Scene&) {});
        engine.StartWithScene("Main");
    }
    // Needs the scene that the constructor started. Each call makes a new object with one Host on
    // it.
    Host& host(const std::string& name = "host") {
        return engine.ActiveScene()->CreateObject(name).AddComponent<Host>(journal);
    }
    // Destroys the whole object, not just the component, so h must not be used once this returns.
    void destroy(Host& h) { engine.DestroyImmediate(h.Object()); }
    void frames(int n, float dt = 0.1f) { engine.RunFrames(n, dt); }
};

}  // namespace

TEST_F(CallbackLifetime, AnOwnerDestroyedByItsOwnTweensCallbackGetsNoFurtherCallback) {
    // Each case: which callback destroys the owner, and what the journal holds after it.
    struct Case {
        const char* name;
        // The case receives destroy as a function and decides which callback runs it. In each
        // callback it comes last, because h is gone afterwards.
        std::function<Tween(Host&, std::function<void()> destroy)> make;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"in OnUpdate, before its completion",
         [&](Host& h, std::function<void()> destroy) {
             // The tween lasts one 0.1 s frame, so setter, update, completion and kill would all
             // fall in the same frame. Destroying the owner in the update has to cut off the two
             // that follow.
             return tweens.Float(0.0f, 1.0f, 0.1f, [&h](float) { h.Note("set"); })
                 .SetOwner(h)
                 .OnUpdate([&h, destroy] {
                     h.Note("update");
                     destroy();
                 })
                 .OnComplete([&h] { h.Note("complete"); })
                 .OnKill([&h] { h.Note("kill"); });
         },
         {"set", "update"}},
        {"in OnComplete, before the kill that follows it",
         [&](Host& h, std::function<void()> destroy) {
             // Completion comes in the second frame, 2 x 0.1 s. The kill callback normally follows
             // it directly, so the owner must be checked again between the two.
             return tweens.Scale(h.GetTransform(), Vector3(2.0f), 0.2f)
                 .SetOwner(h)
                 .OnComplete([&h, destroy] {
                     h.Note("complete");
                     destroy();
                 })
                 .OnKill([&h] { h.Note("kill"); });
         },
         {"complete"}},
        {"in a sequence's first callback, before its second",
         [&](Host& h, std::function<void()> destroy) {
             // The first two callbacks both sit at time 0 and are due in the same frame, the third
             // at 0.2 s. Stopping only from the next frame on would let "second" through.
             Sequence seq = tweens.NewSequence();
             seq.AppendCallback([&h, destroy] {
                    h.Note("first");
                    destroy();
                })
                 .AppendCallback([&h] { h.Note("second"); })
                 .AppendInterval(0.2f)
                 .AppendCallback([&h] { h.Note("third"); });
             seq.SetOwner(h).OnComplete([&h] { h.Note("complete"); });
             return seq;
         },
         {"first"}},
        {"in a delayed call",
         [&](Host& h, std::function<void()> destroy) {
             return tweens
                 .DelayedCall(0.1f,
                              [&h, destroy] {
                                  h.Note("call");
                                  destroy();
                              })
                 .SetOwner(h)
                 .OnKill([&h] { h.Note("kill"); });
         },
         {"call"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        // Every case destroys its host, so each one starts with a new one.
        Host& h = host();
        Tween tween = c.make(h, [this, &h] { destroy(h); });
        frames(5);
        EXPECT_EQ(journal, c.expected);
        // The handle may be asked after its tween has ended; it then reports inactive.
        EXPECT_FALSE(tween.IsActive());
    }
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(CallbackLifetime, AnOwnerDestroyedElsewhereEndsItsTweensQuietly) {
    Host& h = host();
    Host& other = host("other");
    tweens.Float(0.0f, 1.0f, 1.0f, [&h](float) { h.Note("set"); }).SetOwner(h).OnKill([&h] { h.Note("kill"); });
    // The target is another object: the owner alone ends it.
    tweens.Move(other.GetTransform(), Vector3(1.0f), 1.0f).SetOwner(h).OnComplete([&h] { h.Note("complete"); });
    frames(2);
    // Two frames have run, hence two "set" entries. The 20 frames that follow go well past the 1 s
    // duration, so a surviving tween would have time to complete and show itself.
    destroy(h);
    frames(20);
    EXPECT_EQ(journal, (std::vector<std::string>{"set", "set"}));
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(CallbackLifetime, ATweenThatCallsBackWithoutAnOwnerIsRefusedBeforeItRuns) {
    LogCapture log;
    int calls = 0;
    // The owner is given by a later call in the chain, so creating a tween without one is not yet
    // an error. The refusal comes before the first step: even the setter is not called, and each
    // of the three tweens logs one error.
    tweens.Float(0.0f, 1.0f, 0.2f, [&](float) { ++calls; });
    tweens.DelayedCall(0.1f, [&] { ++calls; });
    Sequence seq = tweens.NewSequence();
    seq.AppendCallback([&] { ++calls; });
    frames(5);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(log.Count("ERROR#Tween: a tween that calls back needs an owner"), 3);
    EXPECT_EQ(tweens.ActiveCount(), 0);

    // A transform tween without callbacks needs nothing more than its object.
    SceneObject& coin = engine.ActiveScene()->CreateObject("coin");
    tweens.Move(coin.GetTransform(), Vector3(1.0f), 0.2f);
    frames(3);
    EXPECT_EQ(coin.GetTransform().Position(), Vector3(1.0f));
    EXPECT_EQ(log.Errors().size(), 3u);
}

TEST_F(CallbackLifetime, AnOwnedTweenEndsWhenItsHandleIsDroppedOrGivenAnother) {
    std::vector<std::string> seen;
    {
        // Here the handle stands in for the owner: no SetOwner is needed, and the tween lives as
        // long as the OwnedTween that holds it.
        OwnedTween fade = tweens.Float(0.0f, 1.0f, 1.0f, [&](float) { seen.push_back("first"); });
        frames(1);
        fade = tweens.Float(0.0f, 1.0f, 1.0f, [&](float) { seen.push_back("second"); })
                   .OnKill([&] { seen.push_back("second killed"); });
        frames(1);
        // Moving hands the tween over without ending it: fade turns inactive, and the next frame
        // adds the second "second". The tween then ends with moved at the closing brace.
        OwnedTween moved = std::move(fade);
        EXPECT_FALSE(fade.IsActive());
        EXPECT_TRUE(moved.IsActive());
        frames(1);
    }
    frames(5);
    // The replaced and the dropped tween end without any callback, OnKill included.
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second", "second"}));
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(CallbackLifetime, DroppingByAnchorEndsTweensAndTimersOfThatOwnerOnly) {
    Host& pooled = host("pooled");
    Host& other = host("other");
    // No SetOwner here: the scaled transform's object is enough of an anchor for a tween with a
    // callback.
    tweens.Scale(pooled.GetTransform(), Vector3(2.0f), 1.0f).OnComplete([&pooled] { pooled.Note("scaled"); });
    tweens.Float(0.0f, 1.0f, 1.0f, [&pooled](float) { pooled.Note("float"); }).SetOwner(pooled);
    tweens.Float(0.0f, 1.0f, 0.5f, [&other](float) { other.Note("other"); }).SetOwner(other);
    Connection timer = timers.Interval(0.1f, [&pooled] { pooled.Note("tick"); }, TimerOptions{TimerClock::Scaled, &pooled});
    // The object is the scale's target, the component the float's owner.
    EXPECT_EQ(tweens.Drop(pooled.Object()) + tweens.Drop(pooled), 2);
    EXPECT_EQ(timers.Drop(pooled), 1);
    // Everything of pooled was dropped before the first frame, so its count stays 0. The other
    // float lasts 0.5 s, which gives 5 calls at 0.1 s a frame and shows that the drops left it
    // alone.
    frames(10);
    EXPECT_EQ(pooled.calls, 0);
    EXPECT_EQ(other.calls, 5);
}

TEST_F(CallbackLifetime, ATimerWhoseActionDestroysItsOwnerIsNotCalledAgain) {
    Host& h = host();
    int sameFrame = 0;
    // Release() gives up the connection, which is allowed because the options name an owner; from
    // then on only that owner's life ends the timer.
    timers.Interval(0.1f, [this, &h] {
        h.Note("tick");
        // Note() has already counted this tick, so the host goes in the second frame, at 0.2 s,
        // just when the timer below is due for the first time.
        if (h.calls == 2) destroy(h);
    }, TimerOptions{TimerClock::Scaled, &h}).Release();
    // Due in the same frame as the destroying tick, after it.
    timers.Interval(0.2f, [&] { ++sameFrame; }, TimerOptions{TimerClock::Scaled, &h}).Release();
    frames(6);
    EXPECT_EQ(journal, (std::vector<std::string>{"tick", "tick"}));
    EXPECT_EQ(sameFrame, 0);
    EXPECT_EQ(timers.ActiveCount(), 0u);
}

TEST_F(CallbackLifetime, ATimerWithoutAnOwnerLivesByItsConnectionAndIsStoppedWhenItIsReleased) {
    LogCapture log;
    int kept = 0, released = 0;
    Connections owner;
    owner += timers.Interval(0.1f, [&] { ++kept; });
    // With neither owner nor connection nothing could end this timer, so releasing it stops it and
    // logs an error instead of letting it run on.
    timers.Interval(0.1f, [&] { ++released; }).Release();
    frames(3);
    EXPECT_EQ(kept, 3);
    EXPECT_EQ(released, 0);
    EXPECT_EQ(log.Count("ERROR#Timer: a timer without an owner object had its connection released"), 1);
    // Clearing the collection disconnects the timer, so two more frames leave the count at 3.
    owner.Clear();
    frames(2);
    EXPECT_EQ(kept, 3);
    EXPECT_EQ(timers.ActiveCount(), 0u);
}
