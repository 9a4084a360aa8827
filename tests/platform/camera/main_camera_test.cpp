/*
 * Checks which camera Camera::Main() returns as cameras are flagged, enabled, activated, destroyed
 * and carried across scene loads. A camera counts while it is flagged main, enabled and on an
 * active object. Among several, tree order decides within a scene, and the active scene goes
 * before the persistent one.
 */
#include "platform/camera/camera.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

struct MainCamera : ::testing::Test {
    Engine engine;

    void SetUp() override {
        engine.RegisterScene("Game", [](Scene&) {});
        engine.RegisterScene("Next", [](Scene&) {});
        engine.StartWithScene("Game");
    }

    // The flag is set after AddComponent, so on an active parent the camera is already live when
    // it becomes main.
    Camera& camera(const char* name, bool main, SceneObject* parent = nullptr) {
        SceneObject& o = engine.ActiveScene()->CreateObject(name, parent);
        Camera& c = o.AddComponent<Camera>();
        c.SetMain(main);
        return c;
    }
    Camera* Main() const { return Camera::Main(engine); }
};

}  // namespace

TEST_F(MainCamera, FollowsWhichCameraIsMainActiveAndEnabled) {
    EXPECT_EQ(Main(), nullptr);
    Camera& side = camera("side", false);
    EXPECT_EQ(Main(), nullptr);
    Camera& eye = camera("eye", true);
    EXPECT_EQ(Main(), &eye);

    eye.SetEnabled(false);
    EXPECT_EQ(Main(), nullptr);
    eye.SetEnabled(true);
    EXPECT_EQ(Main(), &eye);

    eye.Object().SetActive(false);
    EXPECT_EQ(Main(), nullptr);
    eye.Object().SetActive(true);
    EXPECT_EQ(Main(), &eye);

    // Marked main after it was enabled: counted at once.
    eye.SetMain(false);
    side.SetMain(true);
    EXPECT_EQ(Main(), &side);

    engine.DestroyImmediate(side.Object());
    // The eye camera is still live but lost its flag above, so nothing takes over.
    EXPECT_EQ(Main(), nullptr);
}

TEST_F(MainCamera, OfTwoMainCamerasTheFirstInTheTreeWins) {
    // Enabled in the opposite order of the tree: the tree decides, as a walk of it would.
    SceneObject& holder = engine.ActiveScene()->CreateObject("holder");
    holder.SetActive(false);
    Camera& first = camera("first", true, &holder);
    Camera& second = camera("second", true);
    EXPECT_EQ(Main(), &second);
    // The first camera goes live here, later than the second, and still wins by its place in the
    // tree.
    holder.SetActive(true);
    EXPECT_EQ(Main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Main(), &second);
}

TEST_F(MainCamera, ACameraKeptAcrossALoadIsFoundInThePersistentScene) {
    Camera& kept = camera("kept", true);
    engine.DontDestroyOnLoad(kept.Object());
    EXPECT_EQ(Main(), &kept);
    engine.LoadScene("Next");
    // The test steps one frame after LoadScene() before it looks for the new scene and its
    // cameras.
    engine.StepFrame(0.02f);
    EXPECT_EQ(engine.ActiveSceneName(), "Next");
    EXPECT_EQ(Main(), &kept);
    // One in the active scene goes before it.
    Camera& here = camera("here", true);
    EXPECT_EQ(Main(), &here);
    engine.LoadScene("Game");
    engine.StepFrame(0.02f);
    EXPECT_EQ(Main(), &kept);
}
