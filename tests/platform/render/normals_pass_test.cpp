// The normals picture a camera with the normals replacement shader leaves in its texture.
#include "platform/camera/camera.h"
#include "platform/camera/render_texture.h"
#include "platform/mesh/mesh_filter.h"
#include "platform/mesh/mesh_renderer.h"
#include "platform/render/display.h"
#include "platform/render/render_module.h"
#include "platform/runtime/engine.h"
#include "platform/shapes/stock_materials.h"

#include <gtest/gtest.h>

namespace platform::render {
namespace {

// A 4 x 4 square facing -z, so a camera at the origin looking along +z sees its front.
std::shared_ptr<Mesh> square() {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::vector<Vector3>{{-2, -2, 0}, {-2, 2, 0}, {2, 2, 0}, {2, -2, 0}});
    mesh->SetNormals(std::vector<Vector3>(4, Vector3{0, 0, -1}));
    // Both triangles run clockwise as seen from the -z side, the side the normals point to.
    // Turning the order round would make the camera see their backs.
    mesh->SetTriangles(std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
    mesh->RecalculateBounds();
    return mesh;
}

// Sets up a screen camera with a companion camera as its child, which therefore shares its place
// and direction. Both look at one wall, but the companion draws into a texture.
class NormalsPassTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto display = Display::Open({.title = "normals", .width = 64, .height = 48, .offscreen = true});
        ASSERT_NE(display, nullptr);
        renderer = &engine.AddModule<RenderModule>(engine, std::move(display));
        engine.RegisterScene("Scene", [this](Scene& scene) {
            SceneObject& eye = scene.CreateObject("Camera");
            screenCamera = &eye.AddComponent<Camera>();
            normals = &eye.CreateChild("Normals camera").AddComponent<Camera>();
            // The companion first takes over the screen camera's settings; the target and the
            // replacement shader that set it apart follow.
            normals->CopyFrom(*screenCamera);
            normals->SetTargetTexture(texture);
            normals->SetReplacementShader(NormalsShaderName, "RenderType");
            SceneObject& wall = scene.CreateObject("Wall");
            // At a distance of 5, the wall's half width of 2 spans about 22 degrees to each side.
            // It covers the middle of the picture and leaves the corners empty.
            wall.GetTransform().SetPosition({0.0f, 0.0f, 5.0f});
            wall.AddComponent<MeshFilter>(square());
            wall.AddComponent<MeshRenderer>(shapes::MakeStockMaterial("Model"));
        });
        engine.StartWithScene("Scene");
    }

    Engine engine;
    RenderModule* renderer = nullptr;
    Camera* screenCamera = nullptr;
    Camera* normals = nullptr;
    // Half the window's width and height, so the aspect ratio is the same.
    std::shared_ptr<RenderTexture> texture = std::make_shared<RenderTexture>(32, 24, 24);
};

TEST_F(NormalsPassTest, TheCompanionDrawsViewSpaceNormalsIntoItsTextureAndNotTheScreen) {
    // A texture that has not been drawn into yet has no picture to read.
    EXPECT_FALSE(renderer->ReadTexture(*texture).has_value());
    engine.StepFrame(1.0f / 60.0f);
    EXPECT_EQ(renderer->CurrentCamera(), screenCamera);
    const auto picture = renderer->ReadTexture(*texture);
    ASSERT_TRUE(picture.has_value());
    ASSERT_EQ(picture->width, 32);
    ASSERT_EQ(picture->height, 24);
    // Facing the camera: (0, 0, -1) in view space, stored as (0.5, 0.5, 0).
    const std::uint8_t* middle = picture->Pixel(16, 12);
    // A component n is stored as n * 0.5 + 0.5. Zero becomes 127.5 of 255, which may round to 127
    // or 128, hence the tolerance of 1.
    EXPECT_NEAR(middle[0], 128, 1);
    EXPECT_NEAR(middle[1], 128, 1);
    EXPECT_NEAR(middle[2], 0, 1);
    // Past the wall's edge nothing was drawn.
    const std::uint8_t* corner = picture->Pixel(0, 0);
    // The bytes are not negative, so a sum of zero means that all three are zero.
    EXPECT_EQ(corner[0] + corner[1] + corner[2], 0);
}

TEST_F(NormalsPassTest, ACameraWithAnotherReplacementShaderDrawsNoNormals) {
    // Changed before the first frame, so an empty result means that nothing was drawn, not that an
    // earlier picture was lost.
    normals->SetReplacementShader("unknown", "RenderType");
    engine.StepFrame(1.0f / 60.0f);
    EXPECT_FALSE(renderer->ReadTexture(*texture).has_value());
    normals->SetReplacementShader(NormalsShaderName, "RenderType");
    engine.StepFrame(1.0f / 60.0f);
    EXPECT_TRUE(renderer->ReadTexture(*texture).has_value());
}

}  // namespace
}  // namespace platform::render
