/*
 * Checks the camera's projection from world to screen and back on a 1280 by 720 screen, with a
 * camera on a bare scene object and no engine. An unrotated camera looks along +z. Screen y grows
 * downwards from 0 at the top, and the z of a projected point is its depth in world units.
 */
#include "platform/camera/camera.h"

#include "platform/runtime/log.h"
#include "platform/scene/scene_object.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

constexpr Vector2 Screen{1280.0f, 720.0f};

struct CameraFixture : ::testing::Test {
    SceneObject object{"Camera"};
    Camera& camera = object.AddComponent<Camera>();
};

}  // namespace

TEST_F(CameraFixture, APointStraightAheadIsAtTheScreenCentreAtItsDistance) {
    object.GetTransform().SetPosition(Vector3{1.0f, 2.0f, 3.0f});
    const Vector3 s = camera.WorldToScreenPoint(Vector3{1.0f, 2.0f, 13.0f}, Screen);
    EXPECT_NEAR(s.x, 640.0f, 1e-3f);
    EXPECT_NEAR(s.y, 360.0f, 1e-3f);
    EXPECT_NEAR(s.z, 10.0f, 1e-4f);
}

TEST_F(CameraFixture, UpIsTowardsTheTopOfTheScreenAndRightTowardsItsRight) {
    const Vector3 up = camera.WorldToScreenPoint(Vector3{0.0f, 1.0f, 10.0f}, Screen);
    const Vector3 right = camera.WorldToScreenPoint(Vector3{1.0f, 0.0f, 10.0f}, Screen);
    EXPECT_LT(up.y, 360.0f);
    EXPECT_GT(right.x, 640.0f);
    // The vertical field of view spans the screen height at any distance.
    const float halfHeight = 10.0f * std::tan(30.0f * math::Deg2Rad);
    // The default field of view is 60 degrees, so half of it is 30: at distance 10 the top edge is
    // 10 * tan(30) = 5.77 up and lands on y = 0.
    EXPECT_NEAR(camera.WorldToScreenPoint(Vector3{0.0f, halfHeight, 10.0f}, Screen).y, 0.0f, 1e-2f);
}

TEST_F(CameraFixture, PointsBehindTheCameraHaveANegativeDepth) {
    EXPECT_LT(camera.WorldToScreenPoint(Vector3{0.0f, 0.0f, -5.0f}, Screen).z, 0.0f);
}

TEST_F(CameraFixture, TheRayThroughAScreenPointPassesThroughWhatProjectsThere) {
    object.GetTransform().SetPosition(Vector3{0.0f, 5.0f, -8.0f});
    object.GetTransform().SetEulerAngles(Vector3{30.0f, 20.0f, 0.0f});
    const Vector3 target{2.0f, 0.5f, 4.0f};
    const Vector3 s = camera.WorldToScreenPoint(target, Screen);
    const Ray ray = camera.ScreenPointToRay(Vector2{s.x, s.y}, Screen);
    const Vector3 toTarget = target - ray.origin;
    // The dot product is a distance along the ray only because the direction has unit length,
    // which the last check of this test confirms.
    const float along = glm::dot(toTarget, ray.direction);
    EXPECT_NEAR(glm::length(ray.GetPoint(along) - target), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
}

// A refused pair of clip planes changes neither value, and each refused call logs one error, hence
// the count of 2.
TEST_F(CameraFixture, BadSettingsAreRefusedAndTheOldOnesKept) {
    LogCapture log;
    camera.SetFieldOfView(0.0f);
    camera.SetClipPlanes(5.0f, 1.0f);
    EXPECT_EQ(camera.FieldOfView(), 60.0f);
    EXPECT_EQ(camera.NearClipPlane(), 0.3f);
    EXPECT_EQ(camera.FarClipPlane(), 1000.0f);
    EXPECT_EQ(log.Count("ERROR#Camera"), 2);
}
