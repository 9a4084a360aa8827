/*
 * Steps an Engine through frames by hand and compares the lifecycle calls its components receive
 * with the expected order. The fixture starts a scene with nothing in it, and test components
 * append "tag:call" strings to one shared Journal, so the order across several objects can be read
 * from a single list. Many tests clear the journal after setup to look at later calls alone.
 * Destruction is watched through Weak handles, which turn false once the object is gone, because a
 * plain reference could no longer be used by then.
 */
#include "platform/di/container.h"
#include "platform/runtime/engine.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// The order of entries is the result under test, so one Journal serves all components of a test.
// add("a", "awake") stores "a:awake".
struct Journal {
    std::vector<std::string> calls;
    void add(const std::string& who, const char* what) { calls.push_back(who + ":" + what); }
};

// Writes down the lifecycle calls it gets, in the order they come. Inject asks for no services, so
// it works without bindings and marks the moment of injection. The tag tells several recorders in
// one journal apart.
class Recorder : public Component {
public:
    Recorder(Journal& journal, std::string tag) : _journal(journal), _tag(std::move(tag)) {}
    void Inject() { _journal.add(_tag, "inject"); }
    void Awake() override { _journal.add(_tag, "awake"); }
    void OnEnable() override { _journal.add(_tag, "enable"); }
    void Start() override { _journal.add(_tag, "start"); }
    void FixedUpdate(float) override { _journal.add(_tag, "fixed"); }
    void Update(float) override { _journal.add(_tag, "update"); }
    void LateUpdate(float) override { _journal.add(_tag, "late"); }
    void OnDisable() override { _journal.add(_tag, "disable"); }
    void OnDestroy() override { _journal.add(_tag, "destroy"); }

private:
    Journal& _journal;
    std::string _tag;
};

struct EngineFixture : ::testing::Test {
    Journal journal;   // outlives the engine: components write to it while torn down
    Engine engine;
    // The scene has to be registered before StartWithScene can refer to it by name. Its setup
    // function adds nothing, so the objects in a test are the ones the test makes. The project
    // container gets no bindings here either.
    void SetUp() override {
        engine.SetProjectContainer(std::make_unique<di::Container>());
        engine.RegisterScene("Main", [](Scene&) {});
        engine.StartWithScene("Main");
    }
    // Looks the active scene up on each call, so it follows a scene change. It dereferences the
    // pointer, so a scene must have been started first.
    Scene& scene() { return *engine.ActiveScene(); }
};

}  // namespace

TEST_F(EngineFixture, LifecycleRunsInOrderWithinFrames) {
    SceneObject& o = scene().CreateObject("o");
    o.AddComponent<Recorder>(journal, "a");
    // A frame of 0.02 s holds exactly one fixed step, hence a single "a:fixed" ahead of
    // "a:update".
    engine.StepFrame(0.02f);
    // Switched off before the second frame, so that frame adds no second fixed, update or late
    // entry. What remains is the disable and then the destroy, which waits for the end of the
    // frame.
    o.SetActive(false);
    engine.Destroy(o);
    engine.StepFrame(0.02f);
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"a:inject", "a:awake", "a:enable", "a:start", "a:fixed", "a:update",
                                                       "a:late", "a:disable", "a:destroy"}));
}

TEST_F(EngineFixture, TemplateTreeIsInjectedBeforeAnyAwake) {
    // The builder adds the root's component before the child even exists. If adding a component
    // woke it here, "root:awake" would come before "child:inject".
    engine.GetTemplates().Register("Pair", [this](SceneObject& root) {
        root.AddComponent<Recorder>(journal, "root");
        root.CreateChild("child").AddComponent<Recorder>(journal, "child");
    });
    ASSERT_NE(engine.Instantiate("Pair"), nullptr);
    // Injection passes over the whole tree first. After that each component gets Awake directly
    // followed by OnEnable, parent before child. There are no start entries, because no frame has
    // been stepped.
    EXPECT_EQ(journal.calls,
              (std::vector<std::string>{"root:inject", "child:inject", "root:awake", "root:enable", "child:awake", "child:enable"}));
}

TEST_F(EngineFixture, UnknownTemplateIsAnErrorNotACrash) {
    LogCapture log;
    // The caller sees a null result rather than an exception, and the log carries the missing
    // name.
    EXPECT_EQ(engine.Instantiate("Nope"), nullptr);
    EXPECT_TRUE(log.Contains("no template named \"Nope\""));
}

TEST_F(EngineFixture, DestroyIsDeferredToTheEndOfTheFrame) {
    SceneObject& o = scene().CreateObject("o");
    // Turns false when the object is deleted, so the end of o can be checked without touching o
    // itself.
    Weak<SceneObject> weak(&o);
    engine.Destroy(o);
    EXPECT_TRUE(weak);
    // Until the frame ends the object still exists and can be asked about its state, so the
    // reference o is valid here.
    EXPECT_TRUE(o.IsPendingDestroy());
    engine.StepFrame(0.016f);
    EXPECT_FALSE(weak);
}

TEST_F(EngineFixture, DestroyImmediateRemovesAtOnce) {
    SceneObject& parent = scene().CreateObject("p");
    SceneObject& child = parent.CreateChild("c");
    child.AddComponent<Recorder>(journal, "c");
    Weak<SceneObject> weak(&child);
    // The call names the parent alone: the child goes with it, and the child's component has had
    // OnDestroy by the time the call returns. No frame is stepped.
    engine.DestroyImmediate(parent);
    EXPECT_FALSE(weak);
    EXPECT_EQ(journal.calls.back(), "c:destroy");
}

TEST_F(EngineFixture, DeactivationDisablesTheSubtreeAndReactivationEnablesIt) {
    SceneObject& parent = scene().CreateObject("p");
    SceneObject& child = parent.CreateChild("c");
    child.AddComponent<Recorder>(journal, "c");
    // Drops the inject, awake and enable entries made by adding the component.
    journal.calls.clear();
    parent.SetActive(false);
    // The child's own flag stays set while the parent is off. ActiveInHierarchy also takes the
    // parent into account, so switching the parent on again is enough to bring the child back.
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    parent.SetActive(true);
    // Enable comes again but awake does not: a component wakes once, however often its object is
    // switched.
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"c:disable", "c:enable"}));
}

TEST_F(EngineFixture, ObjectsCreatedInactiveAwakeWhenFirstActivated) {
    SceneObject& o = scene().CreateObject("o");
    o.SetActive(false);
    o.AddComponent<Recorder>(journal, "a");
    // Injection does not wait for the object to be active, while Awake and OnEnable do.
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"a:inject"}));
    o.SetActive(true);
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"a:inject", "a:awake", "a:enable"}));
}

TEST_F(EngineFixture, SiblingOrderAndReparentingKeepWorldPosition) {
    SceneObject& a = scene().CreateObject("a");
    SceneObject& b = scene().CreateObject("b");
    SceneObject& c1 = a.CreateChild("c1");
    SceneObject& c2 = a.CreateChild("c2");
    // c2 takes index 0 and pushes c1 from 0 to 1.
    c2.SetSiblingIndex(0);
    EXPECT_EQ(a.Child(0), &c2);
    EXPECT_EQ(c1.SiblingIndex(), 1);

    a.GetTransform().SetLocalPosition({1, 0, 0});
    b.GetTransform().SetLocalPosition({0, 0, 5});
    b.GetTransform().SetLocalRotation(math::FromEuler({0, 90, 0}));
    c1.GetTransform().SetLocalPosition({0, 2, 0});
    // Passing true keeps the world position. Under a, which is not rotated, c1 stands at (1, 0, 0)
    // + (0, 2, 0) = (1, 2, 0). It must still stand there under b, which is both moved and turned,
    // so its local position has to change.
    c1.SetParent(&b, true);
    EXPECT_EQ(c1.Parent(), &b);
    const Vector3 p = c1.GetTransform().Position();
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);
    EXPECT_NEAR(p.z, 0, 1e-5);
    EXPECT_EQ(a.ChildCount(), 1u);
}

TEST(Transform, PositiveYawTurnsForwardTowardRight) {
    // Fixes the sign of yaw: a quarter turn takes forward onto positive x.
    const Vector3 f = math::FromEuler({0, 90, 0}) * math::Forward;
    EXPECT_NEAR(f.x, 1, 1e-6);
    EXPECT_NEAR(f.z, 0, 1e-6);
    // Made without a scene or an engine: a transform needs neither. The angles are read back with
    // a wider tolerance than the direction above.
    SceneObject o("o");
    o.GetTransform().SetEulerAngles({10, 30, 0});
    const Vector3 e = o.GetTransform().EulerAngles();
    EXPECT_NEAR(e.x, 10, 1e-3);
    EXPECT_NEAR(e.y, 30, 1e-3);
}

TEST_F(EngineFixture, FixedStepsFollowTheAccumulator) {
    SceneObject& o = scene().CreateObject("o");
    o.AddComponent<Recorder>(journal, "a");
    journal.calls.clear();
    engine.StepFrame(0.05f);   // 2 steps of 0.02, 0.01 left over
    engine.StepFrame(0.01f);   // 0.02 reached: 1 step
    int fixed = 0;
    // The comparison yields 0 or 1, so the sum counts the matching entries.
    for (auto& c : journal.calls) fixed += c == "a:fixed";
    EXPECT_EQ(fixed, 3);
    // Two frames held three fixed steps between them: the frame count goes by StepFrame calls.
    EXPECT_EQ(engine.GetTime().frameCount, 2u);
}

TEST_F(EngineFixture, TimeScaleScalesGameTimeOnly) {
    engine.SetTimeScale(0.5f);
    engine.StepFrame(0.1f);
    // 0.1 s of real time at half speed gives 0.05 s of game time, while the unscaled clock moves
    // on by the full step.
    EXPECT_FLOAT_EQ(engine.GetTime().deltaTime, 0.05f);
    // The expected value stays a float literal because the step was passed as one. Widened to
    // double, 0.1f differs from 0.1 by more than this comparison allows.
    EXPECT_DOUBLE_EQ(engine.GetTime().unscaledTime, 0.1f);
}

TEST_F(EngineFixture, ComponentsCanBeFoundAndRemovedByType) {
    SceneObject& o = scene().CreateObject("o");
    o.CreateChild("deep").AddComponent<Recorder>(journal, "deep");
    EXPECT_NE(scene().FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(scene().FindObjectsOfType<Recorder>().size(), 1u);
    // The path starts at an object at the top of the scene and names one child per slash.
    EXPECT_EQ(scene().Find("o/deep"), o.Child(0));
    EXPECT_TRUE(o.Child(0)->RemoveComponent<Recorder>());
    // The lookup stops finding the component right after removal. Its destroy entry is checked
    // after a frame has run.
    EXPECT_EQ(o.Child(0)->GetComponent<Recorder>(), nullptr);
    engine.StepFrame(0.016f);
    EXPECT_EQ(journal.calls.back(), "deep:destroy");
}

TEST_F(EngineFixture, DontDestroyOnLoadSurvivesSceneReplacement) {
    SceneObject& keep = scene().CreateObject("keep");
    engine.DontDestroyOnLoad(keep);
    SceneObject& gone = scene().CreateObject("gone");
    Weak<SceneObject> keepWeak(&keep), goneWeak(&gone);
    engine.RegisterScene("Other", [](Scene&) {});
    engine.LoadScene("Other");
    // LoadScene merely asks for the change. The old scene stays active until the next frame, so
    // code running in the current one keeps its objects.
    EXPECT_EQ(engine.ActiveSceneName(), "Main");
    engine.StepFrame(0.016f);
    EXPECT_EQ(engine.ActiveSceneName(), "Other");
    // Handles are used for both objects, since a reference to the one that was not kept would
    // dangle by now.
    EXPECT_TRUE(keepWeak);
    EXPECT_FALSE(goneWeak);
}

namespace {

struct Wallet {
    int coins = 3;
};
struct Clock {};

// Takes its services through Inject and reads what the factory configured in Awake.
class Purse : public Component {
public:
    explicit Purse(Journal& journal) : _journal(journal) {}
    // A reference parameter is a required service and a pointer an optional one. With no Wallet
    // bound, adding the component throws; with no Clock bound, the pointer arrives as null.
    void Inject(Wallet& wallet, const Clock* clock) {
        _wallet = &wallet;
        _clock = clock;
        _journal.add("purse", "inject");
    }
    void SetLabel(std::string label) { _label = std::move(label); }
    // The joined string is a temporary that lives to the end of the full expression, so its
    // c_str() holds while add copies it. With no label set the entry is "purse:awake " with a
    // trailing space.
    void Awake() override { _journal.add("purse", ("awake " + _label).c_str()); }

    Wallet* _wallet = nullptr;
    const Clock* _clock = nullptr;
    std::string _label;

private:
    Journal& _journal;
};

// The order is a compile-time constant of the type, so Ordered<0> and Ordered<10> are separate
// component types. Lower numbers update earlier. Nothing but Update is recorded, so adding these
// components leaves the journal empty.
template <int Order>
class Ordered : public Component {
public:
    static constexpr int ExecutionOrder = Order;
    Ordered(Journal& journal, std::string tag) : _journal(journal), _tag(std::move(tag)) {}
    void Update(float) override {
        _journal.add(_tag, "update");
        // The flag limits this to one addition per component. Adding during Update changes the set
        // of components while the engine is walking it, which is the case under test.
        if (spawnOnFirstUpdate && !_spawned) {
            _spawned = true;
            Object().AddComponent<Ordered<-50>>(_journal, "spawned");
        }
    }
    bool spawnOnFirstUpdate = false;

private:
    Journal& _journal;
    std::string _tag;
    bool _spawned = false;
};

}  // namespace

TEST_F(EngineFixture, ComponentServicesAreInjectedFromTheSceneContainerBeforeAwake) {
    Wallet wallet;
    di::Container& c = scene().CreateContainer(engine.ProjectContainer());
    // Binds this very object, so the injected pointer can be compared with its address below. The
    // binding and Build both come before the component that asks for the service.
    c.Bind<Wallet>().FromInstance(wallet);
    c.Build();
    auto& purse = scene().CreateObject("purse").AddComponent<Purse>(journal);
    EXPECT_EQ(purse._wallet, &wallet);
    EXPECT_EQ(purse._clock, nullptr);   // optional, and bound nowhere
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"purse:inject", "purse:awake "}));
}

TEST_F(EngineFixture, AMissingServiceNamesTheServiceAndTheComponentAndTheComponentNeverWakes) {
    LogCapture log;
    SceneObject& o = scene().CreateObject("purse");
    // This scene has no container of its own and the project's has no Wallet, so the required
    // parameter cannot be filled.
    EXPECT_THROW(o.AddComponent<Purse>(journal), di::ResolveError);
    EXPECT_TRUE(log.Contains("no binding for (anonymous namespace)::Wallet (needed by component "
                             "(anonymous namespace)::Purse on purse)"));
    // Not even "purse:inject" is there: the missing argument stops the call before the body of
    // Inject runs.
    EXPECT_TRUE(journal.calls.empty());
}

TEST_F(EngineFixture, InstantiateConfiguresTheWholeTreeBeforeItWakes) {
    Wallet wallet;
    di::Container& c = scene().CreateContainer(engine.ProjectContainer());
    c.Bind<Wallet>().FromInstance(wallet);
    c.Build();
    engine.GetTemplates().Register("Holder", [this](SceneObject& root) {
        root.AddComponent<Recorder>(journal, "root");
        root.CreateChild("child").AddComponent<Recorder>(journal, "child");
    });
    // The callback runs after the template's own components are injected and before any of them
    // wakes. A component added here is injected on the spot, so SetLabel can follow directly and
    // Awake sees "gold".
    SceneObject* made = engine.Instantiate("Holder", nullptr, [this](SceneObject& root) {
        journal.calls.push_back("configure");
        // What configure adds or switches off is in place before anything wakes.
        root.AddComponent<Purse>(journal).SetLabel("gold");
        root.FindChild("child")->SetActive(false);
    });
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsLive());
    // The child was injected before configure switched it off, so it has an inject entry but
    // neither awake nor enable. The purse wakes after the recorder, which was added to the root
    // before it.
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"root:inject", "child:inject", "configure", "purse:inject",
                                                       "root:awake", "root:enable", "purse:awake gold"}));
}

TEST_F(EngineFixture, UpdatesRunByExecutionOrderThenByEnableOrder) {
    SceneObject& o = scene().CreateObject("o");
    o.AddComponent<Ordered<0>>(journal, "plain1");
    o.AddComponent<Ordered<10>>(journal, "late");
    o.AddComponent<Ordered<-10>>(journal, "early").spawnOnFirstUpdate = true;
    auto& plain2 = o.AddComponent<Ordered<0>>(journal, "plain2");
    auto& plain3 = o.AddComponent<Ordered<0>>(journal, "plain3");
    // Switching off and on puts plain2 behind plain3, although it was added first. The order
    // number still comes first: "late" at 10 stays behind all those at 0.
    plain2.SetEnabled(false);
    plain2.SetEnabled(true);   // enabled again: last among its equals
    engine.StepFrame(0.02f);
    // The component added during the walk waits for the next one, and then runs first.
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"early:update", "plain1:update", "plain3:update",
                                                       "plain2:update", "late:update"}));
    journal.calls.clear();
    plain3.SetEnabled(false);
    engine.StepFrame(0.02f);
    // "spawned" at -50 now runs ahead of "early" at -10, and plain3 is gone because it was
    // disabled. "early" adds no second one, as its flag is set.
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"spawned:update", "early:update", "plain1:update",
                                                       "plain2:update", "late:update"}));
}

TEST(EngineModules, AModuleBoundInAContainerThatTheEngineLacksFailsTheBuildByName) {
    struct Present : EngineModule {};
    struct Absent : EngineModule {};
    LogCapture log;
    Engine engine;
    // Both modules are bound below, but the engine is given this one alone.
    Present& present = engine.AddModule<Present>();
    di::Container c;
    c.Bind<Engine>().FromInstance(engine);
    BindModule<Present>(c);
    BindModule<Absent>(c);
    // Build itself makes the bound modules, so the lack shows here and not at some later Resolve.
    EXPECT_THROW(c.Build(), di::ResolveError);
    EXPECT_TRUE(log.Contains("making " + TypeNameOf<Absent>() + " gave nothing"));
    // The failed build leaves Present resolvable, and it is the engine's own object, not a copy.
    EXPECT_EQ(&c.Resolve<Present>(), &present);
}

namespace {

// Moves its own object among its siblings, or destroys the sibling after it, from inside a
// lifecycle call, as a display that draws itself last does when it sets itself up.
class Mover : public Component {
public:
    enum class When { Inject, Awake };
    enum class Does { ToLast, ToFirst, DestroyNext };
    Mover(Journal& journal, std::string tag, When when, Does does)
        : _journal(journal), _tag(std::move(tag)), _when(when), _does(does) {}
    void Inject() {
        _journal.add(_tag, "inject");
        if (_when == When::Inject) act();
    }
    void Awake() override {
        _journal.add(_tag, "awake");
        if (_when == When::Awake) act();
    }

private:
    // Changes the parent's child list while the engine is walking it. The object needs a parent,
    // since DestroyNext goes through Parent() unchecked.
    void act() {
        SceneObject& self = Object();
        if (_does == Does::ToLast) self.SetAsLastSibling();
        if (_does == Does::ToFirst) self.SetSiblingIndex(0);
        if (_does == Does::DestroyNext) {
            // With the mover b at index 1 this asks for index 2, which is c. The check below
            // covers a mover that is the last child.
            SceneObject* next = self.Parent()->Child(static_cast<size_t>(self.SiblingIndex()) + 1);
            // The immediate form takes the sibling out during the walk. A deferred destroy would
            // leave it in place until the end of the frame.
            if (next) self.GetEngine()->DestroyImmediate(*next);
        }
    }
    Journal& _journal;
    std::string _tag;
    When _when;
    Does _does;
};

}  // namespace

TEST_F(EngineFixture, ASiblingThatMovesOrDestroysAnotherWhileItsTreeWakesSkipsNoneOfTheOthers) {
    using When = Mover::When;
    using Does = Mover::Does;
    struct Case {
        const char* name;
        When when;
        Does does;
        std::vector<std::string> expected;   // what a, c and d record; the mover is b
    };
    // If the walk went by index alone, moving b from 1 to the end would shift c into slot 1 and
    // the next step would skip it. Moving b to the front would push a into slot 1 and visit it
    // again. The expected lists therefore name each survivor once per phase. When b destroys c in
    // Awake, c has already been injected, so just its awake is missing.
    const std::vector<Case> cases = {
        {"inject, to last", When::Inject, Does::ToLast, {"a:inject", "c:inject", "d:inject", "a:awake", "c:awake", "d:awake"}},
        {"inject, to first", When::Inject, Does::ToFirst, {"a:inject", "c:inject", "d:inject", "a:awake", "c:awake", "d:awake"}},
        {"awake, to last", When::Awake, Does::ToLast, {"a:inject", "c:inject", "d:inject", "a:awake", "c:awake", "d:awake"}},
        {"awake, to first", When::Awake, Does::ToFirst, {"a:inject", "c:inject", "d:inject", "a:awake", "c:awake", "d:awake"}},
        // The destroyed one hears nothing more and the walk goes on past it.
        {"inject, destroys next", When::Inject, Does::DestroyNext, {"a:inject", "d:inject", "a:awake", "d:awake"}},
        {"awake, destroys next", When::Awake, Does::DestroyNext,
         {"a:inject", "c:inject", "d:inject", "a:awake", "d:awake"}},
    };
    for (const Case& k : cases) {
        journal.calls.clear();
        // Each case registers under a name of its own, because its builder captures that case's
        // settings.
        const std::string name = std::string("Row ") + k.name;
        engine.GetTemplates().Register(name, [this, &k](SceneObject& root) {
            root.CreateChild("a").AddComponent<Recorder>(journal, "a");
            root.CreateChild("b").AddComponent<Mover>(journal, "b", k.when, k.does);
            root.CreateChild("c").AddComponent<Recorder>(journal, "c");
            root.CreateChild("d").AddComponent<Recorder>(journal, "d");
        });
        SceneObject* row = engine.Instantiate(name);
        ASSERT_NE(row, nullptr) << k.name;
        std::vector<std::string> others;
        // The mover's entries are left out: rfind with position 0 matches at the start of the
        // string alone, so it is a prefix test. Enable entries are dropped as well, which leaves
        // inject and awake to compare.
        for (const std::string& call : journal.calls)
            if (call.rfind("b:", 0) != 0 && call.find(":enable") == std::string::npos) others.push_back(call);
        EXPECT_EQ(others, k.expected) << k.name;
        // Clears the row from the scene before the next case. The destroy entries this writes are
        // dropped by the clear at the top of the loop.
        engine.DestroyImmediate(*row);
    }
}
