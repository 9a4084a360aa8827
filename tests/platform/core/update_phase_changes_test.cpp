// Components added, removed or destroyed while a phase walks its components.
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Writes into itself on every update: an update of a freed one would be a use after free,
// which the sanitizer run reports.
class Ticker final : public Component {
public:
    Ticker(std::vector<std::string>& journal, std::string tag, std::function<void(Ticker&)> onUpdate = {})
        : _journal(journal), _tag(std::move(tag)), _onUpdate(std::move(onUpdate)) {}
    void Start() override { _journal.push_back(_tag + " start"); }
    void Update(float) override {
        ++updates;
        _journal.push_back(_tag + " update");
        if (_onUpdate) _onUpdate(*this);
    }
    void LateUpdate(float) override { _journal.push_back(_tag + " late"); }
    void OnDestroy() override { _journal.push_back(_tag + " destroy"); }
    int updates = 0;

private:
    std::vector<std::string>& _journal;
    std::string _tag;
    std::function<void(Ticker&)> _onUpdate;
};

struct UpdatePhase : ::testing::Test {
    std::vector<std::string> journal;   // outlives the engine
    Engine engine;
    UpdatePhase() {
        engine.RegisterScene("Main", [](Scene&) {});
        engine.StartWithScene("Main");
    }
    SceneObject& object(const std::string& name) { return engine.ActiveScene()->CreateObject(name); }
    void frame() { engine.StepFrame(1.0f / 60.0f); }
};

}  // namespace

TEST_F(UpdatePhase, AComponentAddedDuringUpdateStartsAndUpdatesFromTheNextFrame) {
    SceneObject& spawner = object("spawner");
    spawner.AddComponent<Ticker>(journal, "a", [&](Ticker& self) {
        if (self.updates == 1) object("spawned").AddComponent<Ticker>(journal, "new");
    });
    frame();
    frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"a start", "a update", "a late", "new start", "a update", "new update",
                                                 "a late", "new late"}));
}

TEST_F(UpdatePhase, AComponentDestroyedDuringUpdateIsNotCalledAgain) {
    // Who is destroyed by the first component's update, and how.
    struct Case {
        const char* name;
        std::function<void(SceneObject& later, Ticker& laterTicker)> destroy;
        std::vector<std::string> secondFrame;
    };
    const std::vector<Case> cases = {
        {"a later object, at once",
         [&](SceneObject& later, Ticker&) { engine.DestroyImmediate(later); },
         {"first update", "b destroy", "first late"}},
        {"a later object, at the frame's end",
         [&](SceneObject& later, Ticker&) { engine.Destroy(later); },
         // Its late update still runs in this frame: it is destroyed when the frame ends.
         {"first update", "b update", "first late", "b late", "b destroy"}},
        {"a later component, removed",
         [&](SceneObject& later, Ticker&) { later.RemoveComponent<Ticker>(); },
         {"first update", "b destroy", "first late"}},
        {"a later object, deactivated",
         [&](SceneObject& later, Ticker&) { later.SetActive(false); },
         {"first update", "first late"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.LoadScene("Main");
        frame();
        journal.clear();
        SceneObject* laterObject = nullptr;
        Ticker* laterTicker = nullptr;
        object("first").AddComponent<Ticker>(journal, "first", [&](Ticker& self) {
            if (self.updates == 2) c.destroy(*laterObject, *laterTicker);
        });
        laterObject = &object("later");
        laterTicker = &laterObject->AddComponent<Ticker>(journal, "b");
        frame();
        journal.clear();
        frame();
        EXPECT_EQ(journal, c.secondFrame);
        journal.clear();
        frame();
        EXPECT_EQ(journal, (std::vector<std::string>{"first update", "first late"}));
    }
}

TEST_F(UpdatePhase, AComponentDestroyingItselfFinishesItsUpdateAndGoesAtTheFrameEnd) {
    SceneObject& self = object("self");
    self.AddComponent<Ticker>(journal, "self", [&](Ticker& t) {
        t.Object().RemoveComponent<Ticker>();
        t.updates += 100;   // still its own memory: freed only when the frame ends
    });
    object("other").AddComponent<Ticker>(journal, "other");
    frame();
    frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"self start", "other start", "self update", "self destroy", "other update",
                                                 "other late", "other update", "other late"}));
}

namespace {
// Calls `act` from its fixed or late update.
class PhaseActor final : public Component {
public:
    PhaseActor(std::vector<std::string>& journal, std::string tag, std::function<void()> act = {})
        : _journal(journal), _tag(std::move(tag)), _act(std::move(act)) {}
    void FixedUpdate(float) override { call("fixed"); }
    void LateUpdate(float) override { call("late"); }

private:
    void call(const char* phase) {
        _journal.push_back(_tag + " " + phase);
        if (_act) _act();
    }
    std::vector<std::string>& _journal;
    std::string _tag;
    std::function<void()> _act;
};
}  // namespace

TEST_F(UpdatePhase, TheFixedAndLatePhasesSkipWhatAnEarlierComponentDestroyedOrAdded) {
    engine.SetFixedDeltaTime(1.0f / 60.0f);
    SceneObject* victim = nullptr;
    bool acted = false;
    object("first").AddComponent<PhaseActor>(journal, "first", [&] {
        if (acted) return;
        acted = true;
        engine.DestroyImmediate(*victim);
        object("added").AddComponent<PhaseActor>(journal, "added");
    });
    victim = &object("victim");
    victim->AddComponent<PhaseActor>(journal, "victim");
    frame();
    frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"first fixed", "first late", "added late", "first fixed", "added fixed",
                                                 "first late", "added late"}));
}

namespace {
// Sleeps through the fixed steps after each one it runs, until woken.
class Sleeper final : public Component {
public:
    Sleeper(std::vector<std::string>& journal, std::string tag, std::function<void()> act = {})
        : _journal(journal), _tag(std::move(tag)), _act(std::move(act)) {}
    void FixedUpdate(float) override {
        _journal.push_back(_tag + " fixed");
        if (_act) _act();
        if (sleepAfterStep) SetFixedUpdateAsleep(true);
    }
    void Wake() { SetFixedUpdateAsleep(false); }
    bool sleepAfterStep = true;

private:
    std::vector<std::string>& _journal;
    std::string _tag;
    std::function<void()> _act;
};
}  // namespace

// A sleeper keeps its place among the others: woken by one that comes before it, it has its
// turn in the same step; woken by one after it, in the next. Switched off and on while
// asleep, it sleeps on (and, as any component switched on again, comes after the others).
TEST_F(UpdatePhase, ASleeperInTheFixedStepsWakesIntoItsOwnPlace) {
    engine.SetFixedDeltaTime(1.0f / 60.0f);
    Sleeper* middle = nullptr;
    int step = 0;
    auto& first = object("first").AddComponent<Sleeper>(journal, "first", [&] {
        if (++step == 3) middle->Wake();
    });
    first.sleepAfterStep = false;
    middle = &object("middle").AddComponent<Sleeper>(journal, "middle");
    auto& last = object("last").AddComponent<Sleeper>(journal, "last", [&] {
        if (step == 4) middle->Wake();
    });
    last.sleepAfterStep = false;
    for (int i = 0; i < 6; ++i) frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"first fixed", "middle fixed", "last fixed",   // falls asleep
                                                 "first fixed", "last fixed",
                                                 "first fixed", "middle fixed", "last fixed",   // woken before its turn
                                                 "first fixed", "last fixed",                   // woken after it
                                                 "first fixed", "middle fixed", "last fixed",
                                                 "first fixed", "last fixed"}));
    journal.clear();
    middle->SetEnabled(false);
    frame();
    middle->SetEnabled(true);
    frame();
    middle->Wake();
    frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"first fixed", "last fixed", "first fixed", "last fixed", "first fixed",
                                                 "last fixed", "middle fixed"}));
}
