#include "platform/motion/tweens.h"
#include "platform/runtime/engine.h"
#include "platform/scene/material.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

struct TweenTest : ::testing::Test {
    Engine engine;
    Tweens& tweens = engine.AddModule<Tweens>(engine.GetTime());
    std::vector<std::string> journal;
    SceneObject* owner = nullptr;   // the life that tweens calling back into the test run in

    TweenTest() {
        engine.RegisterScene("Main", [](Scene&) {});
        engine.StartWithScene("Main");
        owner = &object("owner");
    }
    SceneObject& object(const std::string& name) { return engine.ActiveScene()->CreateObject(name); }
    void frames(int n, float dt = 0.1f) { engine.RunFrames(n, dt); }
};

}  // namespace

TEST_F(TweenTest, CompletesOnTimeAtTheEndValue) {
    Transform& t = object("coin").GetTransform();
    bool done = false;
    Tween tween = tweens.Move(t, Vector3(10.0f, 0.0f, 0.0f), 1.0f).SetEase(Ease::Linear).OnComplete([&] { done = true; });
    frames(5);
    EXPECT_NEAR(t.Position().x, 5.0f, 1e-4f);
    frames(4);
    EXPECT_FALSE(done);
    EXPECT_TRUE(tween.IsPlaying());
    frames(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(t.Position().x, 10.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, DiesWithItsObjectWithoutCallingBack) {
    SceneObject& coin = object("coin");
    bool called = false;
    Tween tween = tweens.Scale(coin.GetTransform(), Vector3(0.2f), 1.0f).OnComplete([&] { called = true; }).OnUpdate([&] {
        EXPECT_TRUE(coin.GetScene());
    });
    frames(2);
    engine.Destroy(coin);
    frames(20);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(called);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, FromJumpsToTheGivenValueAndComesBack) {
    Transform& t = object("popup").GetTransform();
    t.SetLocalScale(Vector3(1.0f));
    tweens.Scale(t, Vector3(0.4f), 0.2f).From().SetEase(Ease::OutSine);
    EXPECT_FLOAT_EQ(t.LocalScale().x, 0.4f);
    frames(2);
    EXPECT_FLOAT_EQ(t.LocalScale().x, 1.0f);
}

TEST_F(TweenTest, DelayLoopsAndYoyo) {
    float value = 0.0f;
    int completions = 0;
    tweens.Float(0.0f, 1.0f, 0.5f, [&](float v) { value = v; })
        .SetEase(Ease::Linear)
        .SetDelay(0.5f)
        .SetLoops(2, LoopType::Yoyo)
        .SetOwner(*owner)
        .OnComplete([&] { ++completions; });
    frames(5);
    EXPECT_NEAR(value, 0.0f, 1e-6f);
    frames(3);   // 0.3 into the first loop
    EXPECT_NEAR(value, 0.6f, 1e-4f);
    frames(4);   // 0.2 into the way back
    EXPECT_NEAR(value, 0.6f, 1e-4f);
    frames(3);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, SequenceRunsItsPartsAndCallbacksOnTheTimeline) {
    Transform& t = object("popup").GetTransform();
    Sequence seq = tweens.NewSequence();
    seq.Append(tweens.Scale(t, Vector3(2.0f), 0.2f).SetEase(Ease::Linear))
        .AppendInterval(1.5f)
        .AppendCallback([&] { journal.push_back("hide at " + std::to_string(engine.GetTime().frameCount)); })
        .Join(tweens.Move(t, Vector3(0.0f, 1.0f, 0.0f), 0.5f).SetEase(Ease::Linear));
    seq.SetOwner(*owner).OnComplete([&] { journal.push_back("done at " + std::to_string(engine.GetTime().frameCount)); });
    EXPECT_FLOAT_EQ(seq.Duration(), 1.7f);
    frames(1);
    EXPECT_NEAR(t.LocalScale().x, 1.5f, 1e-4f);
    frames(15);
    EXPECT_TRUE(journal.empty());
    frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"hide at 17", "done at 17"}));
    EXPECT_FLOAT_EQ(t.LocalScale().x, 2.0f);
    EXPECT_EQ(t.Position().y, 1.0f) << "the joined move ends with the sequence";
}

TEST_F(TweenTest, ALoopingSequenceReplaysItsCallbacksEveryLoop) {
    int blinks = 0;
    float value = 0.0f;
    Sequence seq = tweens.NewSequence();
    seq.Append(tweens.Float(0.0f, 1.0f, 0.1f, [&](float v) { value = v; }))
        .AppendInterval(0.1f)
        .AppendCallback([&] { ++blinks; });
    seq.SetLoops(-1).SetEase(Ease::Flash).SetOwner(*owner);
    frames(10, 0.1f);   // five loops of 0.2 s
    EXPECT_EQ(blinks, 5);
    EXPECT_TRUE(seq.IsPlaying());
    seq.Kill();
    frames(4);
    EXPECT_EQ(blinks, 5);
}

TEST_F(TweenTest, TweensInASequenceAreDrivenOnlyByIt) {
    float value = 0.0f;
    Tween part = tweens.Float(0.0f, 1.0f, 1.0f, [&](float v) { value = v; }).SetEase(Ease::Linear);
    Sequence seq = tweens.NewSequence();
    seq.AppendInterval(1.0f).Append(part).SetOwner(*owner);
    frames(10);
    EXPECT_NEAR(value, 0.0f, 1e-5f);
    frames(5);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    frames(5);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, PathTweenFollowsItsPointsAndEndsOnTheLast) {
    Transform& t = object("flow").GetTransform();
    const std::vector<Vector3> points{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}};
    std::vector<Vector3> seen;
    tweens.Path(t, points, 1.0f, PathType::CatmullRom, 10).SetEase(Ease::Linear).OnUpdate([&] { seen.push_back(t.Position()); });
    frames(10);
    ASSERT_EQ(seen.size(), 10u);
    EXPECT_NEAR(seen[4].x, 1.0f, 0.02f);
    EXPECT_NEAR(seen[4].y, 1.0f, 0.02f);
    EXPECT_EQ(t.Position(), points.back());
}

TEST_F(TweenTest, MaterialTweensReachTheirValueAndEndWithTheMaterial) {
    auto material = std::make_shared<Material>("decor", "toon");
    material->SetColor("_Color", Color{1, 1, 1, 1});
    tweens.MaterialColor(material, "_Color", Color{1, 1, 1, 0.4f}, 0.3f);
    frames(3);
    EXPECT_FLOAT_EQ(material->GetColor("_Color").a, 0.4f);
    Tween dissolve = tweens.MaterialFloat(material, "_DissolveValue", 1.0f, 0.8f);
    material.reset();
    frames(2);
    EXPECT_FALSE(dissolve.IsActive());
}

// A material tween writes its property in place: properties added round it meanwhile, a
// clone taken of the material, and a From() that starts at the end value all leave it
// writing the right value into the right material.
TEST_F(TweenTest, MaterialTweensKeepWritingTheirOwnPropertyAsTheMaterialGrows) {
    auto material = std::make_shared<Material>("gem", "toon");
    material->SetColor("_Color", Color{0, 0, 0, 1});
    tweens.MaterialColor(material, "_Color", Color{1, 1, 1, 1}, 1.0f).SetEase(Ease::Linear);
    tweens.MaterialFloat(material, "_Glow", 2.0f, 1.0f).SetEase(Ease::Linear).From();
    EXPECT_FLOAT_EQ(material->GetFloat("_Glow"), 2.0f);
    frames(2);
    MaterialPtr copy = material->Clone("gem copy");
    for (int i = 0; i < 64; ++i) {
        material->SetColor("_A" + std::to_string(i), Color{0.5f});
        material->SetFloat("_B" + std::to_string(i), 0.5f);
    }
    frames(3);
    EXPECT_NEAR(material->GetColor("_Color").r, 0.5f, 1e-5f);
    EXPECT_NEAR(material->GetFloat("_Glow"), 1.0f, 1e-5f);
    EXPECT_NEAR(copy->GetColor("_Color").r, 0.2f, 1e-5f);   // the clone keeps what it was given
    frames(5);
    EXPECT_EQ(material->GetColor("_Color"), (Color{1, 1, 1, 1}));
    EXPECT_EQ(material->GetFloat("_Glow"), 0.0f);
    EXPECT_EQ(material->GetColor("_A7"), Color{0.5f});
}

// Stepped again and again to the same time (the game paused), a material tween puts its value
// back over whatever else wrote the property meanwhile, and takes a new ease at once.
TEST_F(TweenTest, AMaterialTweenHeldAtOneTimeStillWritesOverOtherWrites) {
    auto material = std::make_shared<Material>("gem", "toon");
    material->SetFloat("_Glow", 0.0f);
    Tween glow = tweens.MaterialFloat(material, "_Glow", 1.0f, 1.0f).SetEase(Ease::Linear);
    frames(5);
    EXPECT_NEAR(material->GetFloat("_Glow"), 0.5f, 1e-5f);
    engine.SetTimeScale(0.0f);
    frames(2);
    EXPECT_NEAR(material->GetFloat("_Glow"), 0.5f, 1e-5f);
    material->SetFloat("_Glow", 7.0f);
    frames(1);
    EXPECT_NEAR(material->GetFloat("_Glow"), 0.5f, 1e-5f);
    glow.SetEase(Ease::InQuad);
    frames(1);
    EXPECT_NEAR(material->GetFloat("_Glow"), 0.25f, 1e-5f);
}

TEST_F(TweenTest, KillByTargetAndKillWithCompletion) {
    SceneObject& chest = object("chest");
    bool completed = false;
    tweens.Rotate(chest.GetTransform(), Vector3(0.0f, 90.0f, 0.0f), 0.5f).OnComplete([&] { completed = true; });
    EXPECT_EQ(tweens.Kill(chest, true), 1);
    EXPECT_TRUE(completed);
    EXPECT_NEAR(chest.GetTransform().EulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(tweens.Kill(chest), 0);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheGameIsPaused) {
    float scaled = 0.0f, unscaled = 0.0f;
    tweens.Float(0.0f, 1.0f, 1.0f, [&](float v) { scaled = v; }).SetEase(Ease::Linear).SetOwner(*owner);
    tweens.Float(0.0f, 1.0f, 1.0f, [&](float v) { unscaled = v; }).SetEase(Ease::Linear).SetUnscaledTime().SetOwner(*owner);
    engine.SetTimeScale(0.0f);
    frames(5);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-4f);
}

TEST_F(TweenTest, DelayedCallRunsOnceAndCanBeCancelled) {
    int a = 0, b = 0;
    tweens.DelayedCall(0.3f, [&] { ++a; }).SetOwner(*owner);
    Tween cancelled = tweens.DelayedCall(0.3f, [&] { ++b; }).SetOwner(*owner);
    frames(2);
    cancelled.Kill();
    frames(5);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
}

TEST_F(TweenTest, InsertedCallbacksAndTweensRunAtTheirTimes) {
    auto material = std::make_shared<Material>("chest", "dissolve");
    std::vector<std::string> seen;
    Sequence seq = tweens.NewSequence();
    seq.InsertCallback(2.0f, [&] { seen.push_back("open at " + std::to_string(engine.GetTime().frameCount)); })
        .InsertCallback(2.15f, [&] { seen.push_back("coins at " + std::to_string(engine.GetTime().frameCount)); })
        .Insert(3.15f, tweens.MaterialFloat(material, "_DissolveValue", 1.0f, 0.8f).SetEase(Ease::OutSine));
    seq.SetOwner(*owner).OnComplete([&] { seen.push_back("destroy at " + std::to_string(engine.GetTime().frameCount)); });
    EXPECT_FLOAT_EQ(seq.Duration(), 3.95f);
    frames(400, 0.01f);
    EXPECT_EQ(seen, (std::vector<std::string>{"open at 200", "coins at 215", "destroy at 395"}));
    EXPECT_FLOAT_EQ(material->GetFloat("_DissolveValue"), 1.0f);
}

TEST_F(TweenTest, RotationTurnsTheShortestWay) {
    Transform& lid = object("lid").GetTransform();
    lid.SetEulerAngles(Vector3(0.0f, 350.0f, 0.0f));
    std::vector<float> yaws;
    tweens.Rotate(lid, Vector3(0.0f, 10.0f, 0.0f), 0.4f).SetEase(Ease::Linear).OnUpdate([&] {
        yaws.push_back(std::remainder(lid.EulerAngles().y, 360.0f));
    });
    frames(4);
    ASSERT_EQ(yaws.size(), 4u);
    EXPECT_NEAR(yaws[0], -5.0f, 1e-2f);
    EXPECT_NEAR(yaws[1], 0.0f, 1e-2f);
    EXPECT_NEAR(yaws[3], 10.0f, 1e-2f);
}

// Callbacks change the running list while the frame drives it: what they start runs from the
// next frame, and a KillAll stops every tween that was running, the rest of that frame included.
TEST_F(TweenTest, TweensStartedOrKilledByACallbackTakeEffectInOrder) {
    std::vector<std::string> seen;
    const auto counter = [&](const std::string& name) {
        return tweens.Float(0.0f, 1.0f, 10.0f, [&seen, name](float) { seen.push_back(name); }).SetOwner(*owner);
    };
    counter("first");
    tweens.DelayedCall(0.25f, [&] {
        seen.push_back("kill all");
        tweens.KillAll();
        counter("started by the callback");
    }).SetOwner(*owner);
    counter("after");
    frames(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "after", "first", "after"}));
    seen.clear();
    frames(1);   // the delayed call fires: "after" is already killed when its turn comes
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "kill all"}));
    seen.clear();
    frames(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"started by the callback", "started by the callback"}));
    EXPECT_EQ(tweens.ActiveCount(), 1);

    counter("started outside a frame");
    tweens.KillAll();
    EXPECT_EQ(tweens.ActiveCount(), 0);
    seen.clear();
    frames(1);
    EXPECT_TRUE(seen.empty());
}

// In the second loop of a looping sequence, an entry that has run once waits for its turn at
// its start: it keeps its start value there over other writes, and ends quietly when its
// material goes while the rest of the sequence plays on.
TEST_F(TweenTest, AnEntryWaitingInALoopingSequenceHoldsItsStartAndEndsWithItsMaterial) {
    auto first = std::make_shared<Material>("first", "toon");
    auto second = std::make_shared<Material>("second", "toon");
    first->SetFloat("_Glow", 0.0f);
    second->SetFloat("_Glow", 0.0f);
    Sequence seq = tweens.NewSequence();
    seq.Append(tweens.MaterialFloat(first, "_Glow", 1.0f, 0.2f).SetEase(Ease::Linear))
        .AppendInterval(0.4f)
        .Append(tweens.MaterialFloat(second, "_Glow", 5.0f, 0.2f).SetEase(Ease::Linear));
    seq.SetLoops(-1).SetEase(Ease::Linear).SetOwner(*owner);
    frames(7, 0.1f);    // the first loop, the second entry half way
    EXPECT_NEAR(second->GetFloat("_Glow"), 2.5f, 1e-4f);
    frames(2, 0.1f);    // into the second loop: the second entry waits at its start
    EXPECT_NEAR(second->GetFloat("_Glow"), 0.0f, 1e-5f);
    second->SetFloat("_Glow", 9.0f);
    frames(1, 0.1f);
    EXPECT_NEAR(second->GetFloat("_Glow"), 0.0f, 1e-5f);
    second.reset();
    first->SetFloat("_Glow", -1.0f);
    frames(7, 0.1f);    // the third loop's first entry half way
    EXPECT_TRUE(seq.IsPlaying());
    EXPECT_NEAR(first->GetFloat("_Glow"), 0.5f, 1e-4f);
}

// An entry waiting in a sequence that runs after another tween of the same property writes
// its start value over that tween's writes each frame, and over a Set or a write into the
// property's stored value once that tween has ended.
TEST_F(TweenTest, AWaitingEntryWritesItsStartOverEveryOtherWriterOfItsMaterial) {
    auto material = std::make_shared<Material>("gem", "toon");
    material->SetFloat("_Glow", 0.0f);
    material->SetFloat("_Shine", 0.0f);
    // Runs first each frame, at ten a second.
    Tween other = tweens.MaterialFloat(material, "_Glow", 1000.0f, 100.0f).SetEase(Ease::Linear);
    Sequence seq = tweens.NewSequence();
    seq.Append(tweens.MaterialFloat(material, "_Shine", 1.0f, 0.2f).SetEase(Ease::Linear))
        .AppendInterval(0.4f)
        .Append(tweens.MaterialFloat(material, "_Glow", 5.0f, 0.2f).SetEase(Ease::Linear));
    seq.SetLoops(-1).SetEase(Ease::Linear).SetOwner(*owner);
    frames(9, 0.1f);   // into the second loop: the glow entry waits at its start (the glow it first met)
    const float start = material->GetFloat("_Glow");
    EXPECT_GT(start, 5.0f);
    EXPECT_LT(start, 8.0f);   // the other tween is at 9 by now
    for (int frame = 0; frame < 2; ++frame) {
        frames(1, 0.1f);
        EXPECT_EQ(material->GetFloat("_Glow"), start) << frame;
    }
    other.Kill();
    material->SetFloat("_Glow", 3.0f);
    frames(1, 0.1f);
    EXPECT_EQ(material->GetFloat("_Glow"), start);
    material->FloatSlot("_Glow") = 4.0f;
    frames(1, 0.1f);
    EXPECT_EQ(material->GetFloat("_Glow"), start);
}
