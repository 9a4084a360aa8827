// Copies of object trees made off-scene, and turning transforms by Euler angles.
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// CloneInto carries over the setting alone, so a copy starts with wakes at 0 and the count shows
// whether the copy itself woke. The enabled flag is not handled here, yet the test expects it in
// the copy.
struct Copyable : Component {
    int setting = 0;
    int wakes = 0;
    void Awake() override { ++wakes; }
    void CloneInto(SceneObject& target) const override { target.AddComponent<Copyable>().setting = setting; }
};
// Does not override CloneInto, so a clone is made without it.
struct NotCopyable : Component {};

// A quaternion and its negation describe the same rotation. Their dot product is then -1 instead
// of 1, hence the inner abs.
bool sameRotation(const Quaternion& a, const Quaternion& b) { return std::abs(std::abs(glm::dot(a, b)) - 1.0f) < 1e-5f; }

}  // namespace

TEST(SceneClone, ACloneCopiesTheTreeOffSceneAndWakesOnlyWhenAdopted) {
    Engine engine;
    engine.RegisterScene("S", [](Scene&) {});
    engine.StartWithScene("S");
    SceneObject& source = engine.ActiveScene()->CreateObject("Source");
    source.SetLayer(3);
    source.GetTransform().SetLocalPosition({1, 2, 3});
    source.GetTransform().SetLocalScale({2, 2, 2});
    auto& copyable = source.AddComponent<Copyable>();
    copyable.setting = 7;
    copyable.SetEnabled(false);
    source.AddComponent<NotCopyable>();
    SceneObject& child = source.CreateChild("Child");
    child.SetActive(false);
    child.AddComponent<Copyable>();

    // The caller owns the copy, which belongs to no scene yet.
    std::unique_ptr<SceneObject> copy = source.Clone();
    EXPECT_FALSE(copy->IsLive());
    EXPECT_EQ(copy->Name(), "Source");
    EXPECT_EQ(copy->Layer(), 3);
    EXPECT_EQ(copy->GetTransform().LocalPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(copy->GetTransform().LocalScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(copy->GetComponent<NotCopyable>(), nullptr);
    auto* copied = copy->GetComponent<Copyable>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->setting, 7);
    EXPECT_FALSE(copied->Enabled());
    EXPECT_EQ(copied->wakes, 0);
    ASSERT_EQ(copy->ChildCount(), 1u);
    EXPECT_EQ(copy->Child(0)->Parent(), copy.get());
    EXPECT_FALSE(copy->Child(0)->ActiveSelf());

    // Ownership passes to the scene, so the checks below go through the returned reference.
    SceneObject& placed = engine.ActiveScene()->Adopt(std::move(copy));
    EXPECT_TRUE(placed.IsLive());
    EXPECT_EQ(placed.GetComponent<Copyable>()->wakes, 1);   // a disabled component still wakes
    EXPECT_EQ(placed.Child(0)->GetComponent<Copyable>()->wakes, 0);   // under an inactive object
}

TEST(SceneClone, RotateTurnsAboutOwnOrWorldAxes) {
    SceneObject parent("Parent");
    parent.GetTransform().SetLocalRotation(math::FromEuler({0, 90, 0}));
    SceneObject& o = parent.CreateChild("O");
    // The child has no rotation of its own yet, so its local rotation becomes just this turn and
    // the parent's yaw plays no part.
    o.GetTransform().Rotate({90, 0, 0}, Space::Self);
    EXPECT_TRUE(sameRotation(o.GetTransform().LocalRotation(), math::FromEuler({90, 0, 0})));
    // A world turn is applied after the existing world rotation, so it stands leftmost in the
    // product: the new yaw, then the parent's yaw, then the child's own pitch.
    o.GetTransform().Rotate({0, 30, 0}, Space::World);
    EXPECT_TRUE(sameRotation(o.GetTransform().Rotation(),
                             math::FromEuler({0, 30, 0}) * math::FromEuler({0, 90, 0}) * math::FromEuler({90, 0, 0})));
}
