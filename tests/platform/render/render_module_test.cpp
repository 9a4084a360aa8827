// The renderer's bookkeeping: uploads follow mesh versions, culling, the camera it draws
// through and the frame it keeps.
#include "platform/camera/camera.h"
#include "platform/mesh/mesh_filter.h"
#include "platform/mesh/mesh_renderer.h"
#include "platform/render/display.h"
#include "platform/render/render_module.h"
#include "platform/runtime/engine.h"
#include "platform/shapes/stand_in_models.h"
#include "platform/shapes/stock_materials.h"

#include <gtest/gtest.h>

namespace platform::render {
namespace {

// The scene holds eleven renderers on two meshes: ten boxes share one mesh and a single object has
// the other. The tests read the renderer's counters after running frames, and rely on these
// numbers.
class RenderModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto display = Display::Open({.title = "module", .width = 64, .height = 48, .offscreen = true});
        ASSERT_NE(display, nullptr);
        renderer = &engine.AddModule<RenderModule>(engine, std::move(display));
        engine.RegisterScene("Scene", [this](Scene& scene) {
            SceneObject& cameraObject = scene.CreateObject("Camera");
            cameraObject.GetTransform().SetPosition({0.0f, 3.0f, -6.0f});
            cameraObject.GetTransform().LookAt({0.0f, 0.0f, 0.0f});
            camera = &cameraObject.AddComponent<Camera>();
            // Lays the boxes out in two rows of five: the remainder gives x from -2 to 2 and the
            // integer division gives z = 0 or 1. Box 7 stands at (0, 0, 1).
            for (int i = 0; i < 10; ++i) add(scene, shared, {static_cast<float>(i % 5) - 2.0f, 0.0f, static_cast<float>(i / 5)});
            dynamicObject = &add(scene, dynamic, {0.0f, 1.0f, 0.0f});
        });
        shared->MarkDynamic();
        dynamic->MarkDynamic();
        engine.StartWithScene("Scene");
    }

    // The mesh comes as a shared pointer, so calls with the same one make renderers that share it.
    SceneObject& add(Scene& scene, std::shared_ptr<Mesh> mesh, Vector3 at) {
        SceneObject& o = scene.CreateObject("Box");
        o.GetTransform().SetPosition(at);
        o.AddComponent<MeshFilter>(std::move(mesh));
        o.AddComponent<MeshRenderer>(shapes::MakeStockMaterial("Model"));
        return o;
    }

    void frame(int count = 1) { engine.RunFrames(count, 1.0f / 60.0f); }

    Engine engine;
    RenderModule* renderer = nullptr;
    Camera* camera = nullptr;
    SceneObject* dynamicObject = nullptr;
    std::shared_ptr<Mesh> shared = std::make_shared<Mesh>(shapes::ChestMesh(shapes::ChestKind::Wood));
    std::shared_ptr<Mesh> dynamic = std::make_shared<Mesh>(shapes::GemMesh());
};

TEST_F(RenderModuleTest, MeshesUploadOnceAndAgainOnlyWhenTheirVersionChanges) {
    frame();
    EXPECT_EQ(renderer->Stats().meshUploads, 2u);   // ten renderers share one mesh
    EXPECT_EQ(renderer->Stats().objectsDrawn, 11);
    frame(3);
    // The upload counter is a running total, so it stays at 2 while nothing changes.
    EXPECT_EQ(renderer->Stats().meshUploads, 2u);
    std::vector<Vector3> moved = dynamic->Vertices();
    for (Vector3& v : moved) v.y += 0.1f;
    // Setting the vertices gives the mesh a new version. Over the next two frames that costs one
    // upload, not one per frame.
    dynamic->SetVertices(std::move(moved));
    frame(2);
    EXPECT_EQ(renderer->Stats().meshUploads, 3u);
}

TEST_F(RenderModuleTest, ObjectsOutsideTheViewAreNotDrawn) {
    // The camera stands at z = -6 and looks towards the origin, so z = -50 lies behind it.
    dynamicObject->GetTransform().SetPosition({0.0f, 0.0f, -50.0f});   // behind the camera
    frame();
    EXPECT_EQ(renderer->Stats().objectsDrawn, 10);
    EXPECT_EQ(renderer->Stats().objectsCulled, 1);
    dynamicObject->SetActive(false);
    frame();
    // An inactive object is not considered at all, so it does not count as culled either.
    EXPECT_EQ(renderer->Stats().objectsCulled, 0);
}

TEST_F(RenderModuleTest, TheGamesCameraWinsOverTheFirstOne) {
    frame();
    EXPECT_EQ(renderer->CurrentCamera(), camera);
    SceneObject& other = engine.ActiveScene()->CreateObject("HeroCamera");
    Camera& heroCamera = other.AddComponent<Camera>();
    // The source is asked whenever the current camera is wanted, so the switches below show
    // without a frame in between.
    renderer->SetCameraSource([&] { return &heroCamera; });
    EXPECT_EQ(renderer->CurrentCamera(), &heroCamera);
    other.SetActive(false);   // an inactive camera is passed over
    EXPECT_EQ(renderer->CurrentCamera(), camera);
}

TEST_F(RenderModuleTest, KeepsThePictureOfTheFrameAskedFor) {
    // Frames count from zero, so 2 is the third frame: after two frames there is still no picture.
    renderer->CaptureFrame(2);
    frame(2);
    EXPECT_FALSE(renderer->Captured().has_value());
    frame();
    ASSERT_TRUE(renderer->Captured().has_value());
    EXPECT_EQ(renderer->Captured()->width, 64);
    EXPECT_EQ(renderer->Captured()->height, 48);
    EXPECT_EQ(renderer->Stats().framesDrawn, 3u);
}

}  // namespace
}  // namespace platform::render
