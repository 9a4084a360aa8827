/*
 * Tests helpers that fit a panel to the safe area of the screen and that set up cameras. The safe
 * area tests build a canvas with a panel, change the area through the UI module and read the
 * anchors after a frame. The camera tests check which settings a helper passes to its camera, and
 * what the normals helper creates and publishes as a shader global. Helpers on an object without a
 * camera must report an error and create nothing.
 */
#include "behaviour_scene.h"
#include "platform/camera/camera.h"
#include "platform/camera/render_texture.h"
#include "platform/runtime/log.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "wexmoorly/utils/behaviours/display_helpers.h"

using namespace platform;
using Wexmoorly::Utils::Testing::BehaviourScene;

namespace {

// Adds a canvas builder to the engine fixture. hudRoot stays null until hud() has run, so a test
// must call that first.
struct Display : BehaviourScene {
    ui::RectTransform* hudRoot = nullptr;

    // A screen canvas with a full-screen panel that fits the safe area.
    void hud() {
        SceneObject& root = object("Canvas");
        root.AddComponent<ui::RectTransform>();
        root.AddComponent<ui::Canvas>();
        SceneObject& panel = root.CreateChild("Hud");
        hudRoot = &panel.AddComponent<ui::RectTransform>();
        hudRoot->StretchToParent();
        panel.AddComponent<SafeArea>();
    }
    // Anchors are fractions of the screen computed in floats, so they are compared with a
    // tolerance.
    static void expectNear(Vector2 a, Vector2 b) {
        EXPECT_NEAR(a.x, b.x, 1e-5f);
        EXPECT_NEAR(a.y, b.y, 1e-5f);
    }
};

}  // namespace

TEST_F(Display, SafeAreaFitsTheAnchorsToTheClearPartOfTheScreen) {
    hud();
    engine.StepFrame(Frame);
    expectNear(hudRoot->AnchorMin(), {0.0f, 0.0f});
    expectNear(hudRoot->AnchorMax(), {1.0f, 1.0f});

    // A notch of 64 px at the left and a bar of 36 px at the bottom (screen y runs down).
    ui.SetSafeArea(ui::Rect{{64.0f, 0.0f}, {1216.0f, 684.0f}});
    engine.StepFrame(Frame);
    // Anchors count upwards from the bottom, so the bar raises the minimum y. The area ends at 684
    // of 720, which leaves 36 / 720 = 0.05, and the left edge gives 64 / 1280 = 0.05.
    expectNear(hudRoot->AnchorMin(), {64.0f / 1280.0f, 36.0f / 720.0f});
    expectNear(hudRoot->AnchorMax(), {1.0f, 1.0f});
    expectNear(hudRoot->OffsetMin(), {0.0f, 0.0f});
    expectNear(hudRoot->OffsetMax(), {0.0f, 0.0f});

    // Unchanged area: left alone, so a designer's later change of anchors stands.
    hudRoot->SetAnchors({0.2f, 0.2f}, {0.8f, 0.8f});
    engine.StepFrame(Frame);
    // Anchors recomputed every frame would be back at 0.05 here.
    expectNear(hudRoot->AnchorMin(), {0.2f, 0.2f});
}

TEST_F(Display, SafeAreaWaitsForACanvasWithASize) {
    SceneObject& root = object("Canvas");
    root.AddComponent<ui::Canvas>();   // no rectangle: nothing to divide by
    SceneObject& panel = root.CreateChild("Hud");
    auto& rect = panel.AddComponent<ui::RectTransform>();
    rect.SetAnchors({0.1f, 0.1f}, {0.9f, 0.9f});
    panel.AddComponent<SafeArea>();
    ui.SetSafeArea(ui::Rect{{64.0f, 0.0f}, {1216.0f, 684.0f}});
    engine.RunFrames(3, Frame);
    // The anchors keep their own values over several frames instead of taking a result from a
    // canvas without a size.
    expectNear(rect.AnchorMin(), {0.1f, 0.1f});
    expectNear(rect.AnchorMax(), {0.9f, 0.9f});
    // Once the canvas has its rectangle the fit happens.
    root.AddComponent<ui::RectTransform>();
    engine.StepFrame(Frame);
    expectNear(rect.AnchorMin(), {64.0f / 1280.0f, 36.0f / 720.0f});
}

TEST_F(Display, CameraModesAndTheNormalsCompanion) {
    auto built = std::make_unique<SceneObject>("Main Camera");
    auto& camera = built->AddComponent<Camera>();
    camera.SetMain(true);
    camera.SetDepth(-1.0f);
    camera.SetFieldOfView(40.0f);
    built->AddComponent<CameraDepthTextureMode>().depthTextureMode = DepthTextureMode::Depth | DepthTextureMode::DepthNormals;
    SceneObject& eye = scene().Adopt(std::move(built));
    // Checked before any frame has run: the mode reaches the camera as the object joins the scene,
    // which is why the field is set beforehand.
    EXPECT_EQ(camera.GetDepthTextureMode(), DepthTextureMode::Depth | DepthTextureMode::DepthNormals);

    auto& normals = eye.AddComponent<NormalsReplacementShader>();
    engine.StepFrame(Frame);
    SceneObject* child = eye.FindChild("Normals camera");
    ASSERT_NE(child, nullptr);
    const Camera* companion = child->GetComponent<Camera>();
    ASSERT_EQ(companion, normals.NormalsCamera());
    EXPECT_FLOAT_EQ(companion->FieldOfView(), 40.0f);
    // One below the source camera's own depth of -1.
    EXPECT_FLOAT_EQ(companion->Depth(), -2.0f);
    EXPECT_EQ(companion->ReplacementShader(), normals.normalsShader);
    EXPECT_EQ(companion->ReplacementTag(), "RenderType");
    // The companion takes over the view settings but not the main flag, or a search for the main
    // camera could return it.
    EXPECT_FALSE(companion->IsMain());
    ASSERT_NE(normals.renderTexture, nullptr);
    EXPECT_EQ(companion->TargetTexture(), normals.renderTexture);
    // The same texture is the companion's target and the shader global, so shaders read what the
    // companion draws.
    EXPECT_EQ(globals.Texture("_CameraNormalsTexture"), normals.renderTexture);
    EXPECT_EQ(normals.renderTexture->Width(), 1280);
    EXPECT_EQ(normals.renderTexture->Height(), 720);
    EXPECT_EQ(normals.renderTexture->DepthBits(), 24);
    // The main camera stays the one that draws the screen.
    EXPECT_EQ(Camera::Main(engine), &camera);
}

TEST_F(Display, CameraHelpersOnAnObjectWithoutACameraAreLogged) {
    // Must exist before the helpers are added so that it also catches errors logged while they
    // wake.
    LogCapture log;
    SceneObject& o = object("no camera");
    o.AddComponent<CameraDepthTextureMode>();
    o.AddComponent<NormalsReplacementShader>();
    engine.StepFrame(Frame);
    EXPECT_TRUE(log.Contains("ERROR#bhv50nocamera"));
    EXPECT_TRUE(log.Contains("ERROR#bhv51nocamera"));
    // The normals helper stops before it creates its companion child.
    EXPECT_EQ(o.ChildCount(), 0u);
}
