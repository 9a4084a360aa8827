#include "platform/runtime/engine.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

struct Journal {
    std::vector<std::string> calls;
    void add(const std::string& who, const char* what) { calls.push_back(who + ":" + what); }
};

class Recorder : public Component {
public:
    Recorder(Journal& journal, std::string tag) : _journal(journal), _tag(std::move(tag)) {}
    void OnInject(di::Container&) override { _journal.add(_tag, "inject"); }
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
    void SetUp() override {
        engine.SetProjectContainer(std::make_unique<di::Container>());
        engine.RegisterScene("Main", [](Scene&) {});
        engine.StartWithScene("Main");
    }
    Scene& scene() { return *engine.ActiveScene(); }
};

}  // namespace

TEST_F(EngineFixture, LifecycleRunsInOrderWithinFrames) {
    SceneObject& o = scene().CreateObject("o");
    o.AddComponent<Recorder>(journal, "a");
    engine.StepFrame(0.02f);
    o.SetActive(false);
    engine.Destroy(o);
    engine.StepFrame(0.02f);
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"a:inject", "a:awake", "a:enable", "a:start", "a:fixed", "a:update",
                                                       "a:late", "a:disable", "a:destroy"}));
}

TEST_F(EngineFixture, TemplateTreeIsInjectedBeforeAnyAwake) {
    engine.GetTemplates().Register("Pair", [this](SceneObject& root) {
        root.AddComponent<Recorder>(journal, "root");
        root.CreateChild("child").AddComponent<Recorder>(journal, "child");
    });
    ASSERT_NE(engine.Instantiate("Pair"), nullptr);
    EXPECT_EQ(journal.calls,
              (std::vector<std::string>{"root:inject", "child:inject", "root:awake", "root:enable", "child:awake", "child:enable"}));
}

TEST_F(EngineFixture, UnknownTemplateIsAnErrorNotACrash) {
    LogCapture log;
    EXPECT_EQ(engine.Instantiate("Nope"), nullptr);
    EXPECT_TRUE(log.Contains("no template named \"Nope\""));
}

TEST_F(EngineFixture, DestroyIsDeferredToTheEndOfTheFrame) {
    SceneObject& o = scene().CreateObject("o");
    Weak<SceneObject> weak(&o);
    engine.Destroy(o);
    EXPECT_TRUE(weak);
    EXPECT_TRUE(o.IsPendingDestroy());
    engine.StepFrame(0.016f);
    EXPECT_FALSE(weak);
}

TEST_F(EngineFixture, DestroyImmediateRemovesAtOnce) {
    SceneObject& parent = scene().CreateObject("p");
    SceneObject& child = parent.CreateChild("c");
    child.AddComponent<Recorder>(journal, "c");
    Weak<SceneObject> weak(&child);
    engine.DestroyImmediate(parent);
    EXPECT_FALSE(weak);
    EXPECT_EQ(journal.calls.back(), "c:destroy");
}

TEST_F(EngineFixture, DeactivationDisablesTheSubtreeAndReactivationEnablesIt) {
    SceneObject& parent = scene().CreateObject("p");
    SceneObject& child = parent.CreateChild("c");
    child.AddComponent<Recorder>(journal, "c");
    journal.calls.clear();
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    parent.SetActive(true);
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"c:disable", "c:enable"}));
}

TEST_F(EngineFixture, ObjectsCreatedInactiveAwakeWhenFirstActivated) {
    SceneObject& o = scene().CreateObject("o");
    o.SetActive(false);
    o.AddComponent<Recorder>(journal, "a");
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"a:inject"}));
    o.SetActive(true);
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"a:inject", "a:awake", "a:enable"}));
}

TEST_F(EngineFixture, SiblingOrderAndReparentingKeepWorldPosition) {
    SceneObject& a = scene().CreateObject("a");
    SceneObject& b = scene().CreateObject("b");
    SceneObject& c1 = a.CreateChild("c1");
    SceneObject& c2 = a.CreateChild("c2");
    c2.SetSiblingIndex(0);
    EXPECT_EQ(a.Child(0), &c2);
    EXPECT_EQ(c1.SiblingIndex(), 1);

    a.GetTransform().SetLocalPosition({1, 0, 0});
    b.GetTransform().SetLocalPosition({0, 0, 5});
    b.GetTransform().SetLocalRotation(math::FromEuler({0, 90, 0}));
    c1.GetTransform().SetLocalPosition({0, 2, 0});
    c1.SetParent(&b, true);
    EXPECT_EQ(c1.Parent(), &b);
    const Vector3 p = c1.GetTransform().Position();
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);
    EXPECT_NEAR(p.z, 0, 1e-5);
    EXPECT_EQ(a.ChildCount(), 1u);
}

TEST(Transform, PositiveYawTurnsForwardTowardRight) {
    const Vector3 f = math::FromEuler({0, 90, 0}) * math::Forward;
    EXPECT_NEAR(f.x, 1, 1e-6);
    EXPECT_NEAR(f.z, 0, 1e-6);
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
    for (auto& c : journal.calls) fixed += c == "a:fixed";
    EXPECT_EQ(fixed, 3);
    EXPECT_EQ(engine.GetTime().frameCount, 2u);
}

TEST_F(EngineFixture, TimeScaleScalesGameTimeOnly) {
    engine.SetTimeScale(0.5f);
    engine.StepFrame(0.1f);
    EXPECT_FLOAT_EQ(engine.GetTime().deltaTime, 0.05f);
    EXPECT_DOUBLE_EQ(engine.GetTime().unscaledTime, 0.1f);
}

TEST_F(EngineFixture, ComponentsCanBeFoundAndRemovedByType) {
    SceneObject& o = scene().CreateObject("o");
    o.CreateChild("deep").AddComponent<Recorder>(journal, "deep");
    EXPECT_NE(scene().FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(scene().FindObjectsOfType<Recorder>().size(), 1u);
    EXPECT_EQ(scene().Find("o/deep"), o.Child(0));
    EXPECT_TRUE(o.Child(0)->RemoveComponent<Recorder>());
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
    EXPECT_EQ(engine.ActiveSceneName(), "Main");
    engine.StepFrame(0.016f);
    EXPECT_EQ(engine.ActiveSceneName(), "Other");
    EXPECT_TRUE(keepWeak);
    EXPECT_FALSE(goneWeak);
}
