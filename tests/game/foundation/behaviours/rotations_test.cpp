/*
 * Tests random start rotations and behaviours that turn or scale over time. The angle tests call
 * the static draw directly with a fixed seed and collect the distinct results. The scene tests add
 * the components to live objects, step the engine and compare the transforms with rotations worked
 * out by hand.
 */
#include "behaviour_scene.h"
#include "platform/scene/scene_object.h"
#include "platform/runtime/log.h"
#include "wexmoorly/utils/behaviours/rotations.h"

#include <cmath>
#include <set>

using namespace platform;
using Wexmoorly::Utils::RotateOnStart;
using Wexmoorly::Utils::SetRandomStartRotation;
using Wexmoorly::Utils::Testing::BehaviourScene;

namespace {
using Config = SetRandomStartRotation::Config;

// The set drops repeats, so with enough draws it holds every angle a configuration can give. The
// local seeded source makes each call repeatable.
std::set<float> anglesDrawn(const Config& config, int draws = 400) {
    RandomSource random{99};
    std::set<float> seen;
    for (int i = 0; i < draws; ++i) seen.insert(SetRandomStartRotation::Angle(config, random));
    return seen;
}

// A quaternion and its negative describe the same rotation, so the dot product may be 1 or -1.
bool sameRotation(const Quaternion& a, const Quaternion& b) { return std::abs(std::abs(glm::dot(a, b)) - 1.0f) < 1e-5f; }

struct Rotations : BehaviourScene {};
}  // namespace

// Each result is a whole step number times the step size. In the last case the limits round to
// steps -2 and 2, and leaving out the upper one gives -2 to 1, which are the angles -4, -2, 0 and
// 2.
TEST(RandomStartAngle, StepsAreDrawnFromTheMinimumUpToButNotIncludingTheMaximum) {
    EXPECT_EQ(anglesDrawn(Config{}), (std::set<float>{-10.0f, -5.0f, 0.0f, 5.0f}));
    EXPECT_EQ(anglesDrawn(Config{.Axis = false}), (std::set<float>{0.0f}));
    // Halves of a step round to even: -2.5 -> -2, 2.5 -> 2.
    EXPECT_EQ(anglesDrawn(Config{.AngleMin = -5.0f, .AngleMax = 5.0f, .Step = 2.0f}), (std::set<float>{-4.0f, -2.0f, 0.0f, 2.0f}));
}

TEST(RandomStartAngle, AnEmptyOrReversedRangeGivesTheMinimumStep) {
    // The minimum is 20 / 5 = 4 steps and the maximum -4, so there is no range to draw from and
    // step 4 gives 20 again.
    EXPECT_EQ(anglesDrawn(Config{.AngleMin = 20.0f, .AngleMax = -20.0f, .Step = 5.0f}), (std::set<float>{20.0f}));
    EXPECT_EQ(anglesDrawn(Config{.AngleMin = 10.0f, .AngleMax = 10.0f, .Step = 5.0f}), (std::set<float>{10.0f}));
    // Far outside any whole number of steps: still a plain angle, never an overflow.
    const auto huge = anglesDrawn(Config{.AngleMin = 1.0e30f, .AngleMax = -1.0e30f, .Step = 0.5f}, 3);
    ASSERT_EQ(huge.size(), 1u);
    EXPECT_TRUE(std::isfinite(*huge.begin()));
}

TEST(RandomStartAngle, WithoutAStepTheFreeAngleIsScaledByIt) {
    EXPECT_EQ(anglesDrawn(Config{.Step = 0.0f}), (std::set<float>{0.0f}));
    // A step of 0.001 shrinks the free range of -10 to 10 to between -0.01 and 0.01.
    for (float a : anglesDrawn(Config{.AngleMin = -10.0f, .AngleMax = 10.0f, .Step = 0.001f})) {
        EXPECT_GE(a, -0.01f);
        EXPECT_LE(a, 0.01f);
    }
}

TEST_F(Rotations, RandomStartTurnsOnceAboutItsOwnAxesFromTheInjectedSource) {
    SceneObject& prop = object("prop");
    prop.GetTransform().SetLocalRotation(math::FromEuler({0.0f, 30.0f, 0.0f}));
    auto& turn = prop.AddComponent<SetRandomStartRotation>();
    turn._x.Axis = false;
    turn._z.Axis = false;
    turn._y = Config{.AngleMin = 90.0f, .AngleMax = 91.0f, .Step = 90.0f};   // one possible step: 90
    // The turn must happen once: 30 + 90 = 120 degrees. A turn in each of the three frames would
    // end at 300.
    engine.RunFrames(3, Frame);
    EXPECT_TRUE(sameRotation(prop.GetTransform().LocalRotation(), math::FromEuler({0.0f, 120.0f, 0.0f})));
}

TEST_F(Rotations, TheSameSeedTurnsPropsTheSameWay) {
    auto turnOf = [this](std::uint64_t seed) {
        // Reseeds the injected source just before the prop is made, so both props start from the
        // same point in the sequence.
        random.Reseed(seed);
        SceneObject& prop = object("prop");
        prop.AddComponent<SetRandomStartRotation>();
        engine.StepFrame(Frame);
        return prop.GetTransform().LocalRotation();
    };
    const Quaternion first = turnOf(5);
    EXPECT_TRUE(sameRotation(turnOf(5), first));
}

TEST_F(Rotations, SpinsAndScalesFollowTheFrameTime) {
    SceneObject& spinner = object("spinner");
    auto& rotate = spinner.AddComponent<RotateOnStart>();
    rotate._xAxis = rotate._zAxis = false;
    SceneObject& world = object("world");
    world.GetTransform().SetLocalRotation(math::FromEuler({90.0f, 0.0f, 0.0f}));
    world.AddComponent<ConstantRotate>().amount = {0.0f, 45.0f, 0.0f};
    SceneObject& pulse = object("pulse");
    auto& sin = pulse.AddComponent<SinScale>();
    sin.a = Vector3{1.0f};
    sin.b = Vector3{3.0f};
    engine.RunFrames(10, 0.025f);   // 0.25 s
    // A quarter turn in 0.25 s is 360 degrees a second about y. The other object turns at 45
    // degrees a second, which gives 45 × 0.25 = 11.25 degrees.
    EXPECT_TRUE(sameRotation(spinner.GetTransform().LocalRotation(), math::FromEuler({0.0f, 90.0f, 0.0f})));
    // World axes: the turn about world up comes on top of the tilt.
    EXPECT_TRUE(sameRotation(world.GetTransform().Rotation(),
                             math::FromEuler({0.0f, 11.25f, 0.0f}) * math::FromEuler({90.0f, 0.0f, 0.0f})));
    const double t = engine.GetTime().time;
    // The sine is mapped from -1..1 to 0..1 and then blends between the two scales. At a time of
    // 0.25 s that is 1 + 2 × 0.6237, about 2.247.
    EXPECT_NEAR(pulse.GetTransform().LocalScale().x, 1.0f + 2.0f * (std::sin(t) + 1.0) / 2.0, 1e-4);
}
