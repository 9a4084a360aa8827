// The holder of the scene's current camera holds it weakly.
#include "game/services/camera_controller.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"

#include <gtest/gtest.h>

namespace {

// The holder is never told to clear itself: destroying the camera's object must be enough for
// Current() to give null.
TEST(CurrentHolders, ADestroyedCameraIsNoLongerCurrent) {
    platform::Engine engine;
    engine.RegisterScene("Game", [](platform::Scene&) {});
    engine.StartWithScene("Game");
    Ostrivale::Game::Other::CameraController holder;
    const Ostrivale::Game::Other::ICurrentCameraGetter& getter = holder;
    EXPECT_EQ(getter.Current(), nullptr) << "none before the hero sets one";
    auto& camera = engine.ActiveScene()->CreateObject("HeroCamera").AddComponent<platform::Camera>();
    holder.SetCurrent(&camera);
    EXPECT_EQ(getter.Current(), &camera);
    // Takes effect at once, without running a frame. The camera reference dangles from here on, so
    // only the getter is asked afterwards.
    engine.DestroyImmediate(camera.Object());
    EXPECT_EQ(getter.Current(), nullptr);
}

}  // namespace
