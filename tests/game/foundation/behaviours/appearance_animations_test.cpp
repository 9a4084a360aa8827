#include "behaviour_scene.h"
#include "platform/scene/scene_object.h"
#include "wexmoorly/utils/behaviours/appearance_animations.h"

#include <cmath>
#include <numbers>

using namespace platform;
using Wexmoorly::Utils::AnimateTransformOnStart;
using Wexmoorly::Utils::PlayAppearanceAnimOnStart;
using Wexmoorly::Utils::Testing::BehaviourScene;

namespace {

struct Appearance : BehaviourScene {
    // An object with its own scale and the animation as a designer leaves it.
    PlayAppearanceAnimOnStart& add(PlayAppearanceAnimOnStart::PlayMode mode,
                                   PlayAppearanceAnimOnStart::StartMode start = PlayAppearanceAnimOnStart::StartMode::Start) {
        // Set up off-scene, as a template is: the fields are in place before it wakes.
        auto o = std::make_unique<SceneObject>("popup");
        o->GetTransform().SetLocalScale(Vector3{2.0f});
        auto& anim = o->AddComponent<PlayAppearanceAnimOnStart>();
        anim._playMode = mode;
        anim._startMode = start;
        scene().Adopt(std::move(o));
        return anim;
    }
    static float scaleOf(const Component& c) { return c.GetTransform().LocalScale().x; }
};

}  // namespace

TEST_F(Appearance, FromGrowsBackToTheOwnScaleInItsTime) {
    auto& anim = add(PlayAppearanceAnimOnStart::PlayMode::From);
    engine.StepFrame(0.0f);   // starts: the tween jumps to its far end
    EXPECT_NEAR(scaleOf(anim), 0.4f, 1e-5f);
    EXPECT_TRUE(anim.IsPlaying());
    engine.RunFrames(5, 0.02f);   // halfway, on the sine ease-out
    EXPECT_NEAR(scaleOf(anim), 0.4f + 1.6f * std::sin(std::numbers::pi_v<float> / 4.0f), 1e-3f);
    engine.RunFrames(6, 0.02f);   // past 0.2 s
    EXPECT_NEAR(scaleOf(anim), 2.0f, 1e-5f);
    EXPECT_FALSE(anim.IsPlaying());
    engine.RunFrames(10, 0.02f);
    EXPECT_NEAR(scaleOf(anim), 2.0f, 1e-5f);
}

TEST_F(Appearance, ToShrinksToTheFractionAndStaysThere) {
    auto& anim = add(PlayAppearanceAnimOnStart::PlayMode::To);
    engine.StepFrame(0.0f);
    EXPECT_NEAR(scaleOf(anim), 2.0f, 1e-5f);
    engine.RunFrames(11, 0.02f);
    EXPECT_NEAR(scaleOf(anim), 0.4f, 1e-5f);
    engine.RunFrames(10, 0.02f);
    EXPECT_NEAR(scaleOf(anim), 0.4f, 1e-5f);
}

TEST_F(Appearance, StartMomentsWakeStartAndOneFrameLater) {
    auto& wake = add(PlayAppearanceAnimOnStart::PlayMode::From, PlayAppearanceAnimOnStart::StartMode::Wake);
    EXPECT_TRUE(wake.IsPlaying());   // woke as it was added to the live scene
    auto& later = add(PlayAppearanceAnimOnStart::PlayMode::From, PlayAppearanceAnimOnStart::StartMode::AfterFirstFrame);
    engine.StepFrame(0.02f);
    EXPECT_FALSE(later.IsPlaying());
    EXPECT_NEAR(scaleOf(later), 2.0f, 1e-5f);
    engine.StepFrame(0.02f);
    EXPECT_TRUE(later.IsPlaying());
}

TEST_F(Appearance, PlayingAgainCutsTheRunningOneShortAndDestroyEndsIt) {
    auto& anim = add(PlayAppearanceAnimOnStart::PlayMode::To);
    engine.RunFrames(5, 0.02f);
    const float midway = scaleOf(anim);
    anim.Play();   // from where it is now to the fraction again
    engine.RunFrames(11, 0.02f);
    EXPECT_NEAR(scaleOf(anim), 0.4f, 1e-5f);
    EXPECT_LT(midway, 2.0f);

    auto& second = add(PlayAppearanceAnimOnStart::PlayMode::From);
    engine.RunFrames(2, 0.02f);
    engine.Destroy(second.Object());
    engine.RunFrames(20, 0.02f);   // nothing calls into the destroyed component
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(Appearance, AnimateTransformStartsFromItsFixedScaleNotAFractionOfTheOwn) {
    SceneObject& o = object("coin");
    o.GetTransform().SetLocalScale(Vector3{3.0f});
    o.AddComponent<AnimateTransformOnStart>();
    engine.StepFrame(0.0f);
    EXPECT_NEAR(o.GetTransform().LocalScale().y, 0.2f, 1e-5f);
    engine.RunFrames(11, 0.02f);
    EXPECT_NEAR(o.GetTransform().LocalScale().y, 3.0f, 1e-5f);
}
