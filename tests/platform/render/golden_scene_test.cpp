// Renders a small fixed scene off-screen and compares it with the stored picture.
// OV_UPDATE_GOLDEN=1 rewrites the stored picture (look at it before committing it).
#include "ov_test/module_container.h"
#include "platform/camera/camera.h"
#include "platform/effects/particle_system.h"
#include "platform/effects/projector.h"
#include "platform/mesh/mesh_filter.h"
#include "platform/mesh/mesh_renderer.h"
#include "platform/render/display.h"
#include "platform/render/image.h"
#include "platform/render/render_module.h"
#include "platform/runtime/engine.h"
#include "platform/shapes/mesh_builder.h"
#include "platform/shapes/stand_in_models.h"
#include "platform/shapes/stock_materials.h"
#include "platform/ui/ui_module.h"

#include "ov_test/sample_canvas.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace platform::render {
namespace {

namespace fs = std::filesystem;
using namespace platform::shapes;

// Turns the model by yaw degrees about the upright axis and scales it evenly. Each call wraps its
// mesh in a new shared pointer, so the ground blocks do not share one. The object is returned for
// callers that adjust it further.
SceneObject& addModel(Scene& scene, const std::string& name, Mesh mesh, MaterialPtr material, Vector3 position,
                      float yaw = 0.0f, float scale = 1.0f) {
    SceneObject& o = scene.CreateObject(name);
    o.GetTransform().SetPosition(position);
    o.GetTransform().SetEulerAngles({0.0f, yaw, 0.0f});
    o.GetTransform().SetLocalScale(Vector3(scale));
    o.AddComponent<MeshFilter>(std::make_shared<Mesh>(std::move(mesh)));
    o.AddComponent<MeshRenderer>(std::move(material));
    return o;
}

// A block of ground one cell wide whose sides reach below the surface, so the layers show.
Mesh groundBlock() {
    MeshBuilder b;
    // Centred at -0.6 and 1.2 high, the box runs from y = -1.2 up to 0, so a block placed at y = 0
    // has its top at ground level.
    b.AddBox({0.0f, -0.6f, 0.0f}, {1.0f, 1.2f, 1.0f});
    return b.Build("GroundBlock");
}

// Both stored pictures are drawn from this scene. A change to a position, colour, model or the
// camera here means rewriting both of them.
void buildGoldenScene(Scene& scene) {
    SceneObject& cameraObject = scene.CreateObject("Camera");
    cameraObject.GetTransform().SetPosition({0.0f, 4.2f, -5.5f});
    cameraObject.GetTransform().LookAt({0.0f, 0.2f, 0.5f});
    cameraObject.AddComponent<Camera>().SetFieldOfView(50.0f);

    const MaterialPtr water = MakeStockMaterial("Water");
    // The water lies at y = -1, above the bottoms of the blocks at -1.2, so the blocks appear to
    // stand in it.
    addModel(scene, "Water", WaterTileMesh(), water, {0.0f, -1.0f, 0.0f}, 0.0f, 30.0f);
    for (int x = -2; x <= 2; ++x)
        for (int z = -1; z <= 2; ++z) {
            // This one block is lowered by half a unit, which makes the hole the thrown earth
            // comes from.
            const bool dug = x == 1 && z == 0;
            // Comparing with 0 keeps the chequered pattern right for negative cells: x = -2, z =
            // -1 gives -3 % 2 = -1, which counts as odd. A comparison with 1 would miss it.
            const MaterialPtr ground = MakeStockMaterial((x + z) % 2 == 0 ? "GroundMeadow01" : "GroundMeadow02");
            addModel(scene, "Ground", groundBlock(), ground, {static_cast<float>(x), dug ? -0.5f : 0.0f, static_cast<float>(z)});
        }
    const MaterialPtr model = MakeStockMaterial("Model");
    addModel(scene, "Hero", HeroMesh(), model, {-0.6f, 0.0f, 0.0f}, 200.0f);
    addModel(scene, "Chest", ChestMesh(ChestKind::Gold), model, {0.9f, 0.0f, 1.4f}, 160.0f);
    addModel(scene, "Tree", TreeMesh(TreeKind::Round), model, {-1.7f, 0.0f, 2.0f});
    addModel(scene, "Gem", GemMesh(), MakeStockMaterial("GemBlueShine"), {0.4f, 0.35f, -0.4f});
    addModel(scene, "Coin", CoinMesh(), model, {1.2f, 0.3f, -0.6f}, 150.0f);
    SceneObject& vase = addModel(scene, "Vase", ArtifactMesh(ArtifactKind::Vase), model->Clone("VaseDissolving"), {-1.6f, 0.0f, 0.6f});
    // Set through this renderer's property block, on a vase with its own clone of the material, so
    // the hero, chest, tree and coin that use the shared one stay whole.
    vase.GetComponent<MeshRenderer>()->PropertyBlock().SetFloat("_DissolveValue", 0.45f);

    // The detector's reach around the hero.
    SceneObject& reach = scene.CreateObject("DetectorReach");
    reach.GetTransform().SetPosition({-0.6f, 3.0f, 0.0f});
    // Pitched by 90 degrees, the projector looks straight down from 3 units above the hero. Its
    // clip range of 0.1 to 5 covers y = 2.9 to -2, which includes the ground.
    reach.GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    auto& projector = reach.AddComponent<Projector>();
    projector.SetOrthographicSize(1.3f);
    projector.SetClipPlanes(0.1f, 5.0f);
    projector.SetMaterial(MakeUnlitMaterial("Reach", Color{1.0f, 0.9f, 0.2f, 0.9f}));

    // Earth thrown out of the dug cell.
    SceneObject& earth = scene.CreateObject("ThrownEarth");
    earth.GetTransform().SetPosition({1.0f, -0.4f, 0.0f});
    auto& particles = earth.AddComponent<ParticleSystem>();
    particles.SetBursts({ParticleBurst::Fixed(0.0f, 40)});
    // The shortest life of 2.5 s outlasts the two frames of 0.5 s each, so the burst is still in
    // the air when the picture is taken.
    particles.SetStartLifetime({2.5f, 3.0f});
    particles.SetStartColor(ParticleStartColor::RandomBetweenTwoColors(Color{0.66f, 0.49f, 0.31f, 1}, Color{0.43f, 0.3f, 0.2f, 1}));
    particles.Play();
}

// Share of pixels whose largest channel difference is above `tolerance`.
double differingShare(const Image& a, const Image& b, int tolerance, int& largest) {
    // The second picture is indexed by the first one's length, so both must have the same size and
    // must not be empty.
    largest = 0;
    size_t differing = 0;
    for (size_t i = 0; i < a.rgba.size(); i += 4) {
        int worst = 0;
        // Alpha is left out. With a tolerance of 8, (100, 100, 100) against (104, 109, 100) has a
        // worst difference of 9 and counts as one differing pixel.
        for (size_t c = 0; c < 3; ++c) worst = std::max(worst, std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])));
        largest = std::max(largest, worst);
        if (worst > tolerance) ++differing;
    }
    return static_cast<double>(differing) / static_cast<double>(a.rgba.size() / 4);
}

constexpr int Width = 320;
constexpr int Height = 180;

// Draws two frames of the scene off-screen and compares the second with the stored
// picture `name`.png.
void expectMatchesGolden(const std::string& name, Engine::SceneBuilder build, int width = Width, int height = Height) {
    auto display = Display::Open({.title = "golden", .width = width, .height = height, .offscreen = true});
    // An ASSERT leaves this helper but not the test that called it, so the call should stay the
    // last step of a test.
    ASSERT_NE(display, nullptr) << "no off-screen GL 3.3 context";
    Engine engine;
    engine.AddModule<ui::UiModule>(engine);
    engine.SetProjectContainer(ov_test::ModuleContainer<ui::UiModule>(engine));
    engine.RegisterScene("Golden", std::move(build));
    auto& renderer = engine.AddModule<RenderModule>(engine, std::move(display));
    engine.StartWithScene("Golden");
    // Frames count from zero, so 1 is the second frame. By then the particles have had time to
    // spread.
    renderer.CaptureFrame(1);
    engine.RunFrames(2, 0.5f);
    ASSERT_TRUE(renderer.Captured().has_value());
    const Image& frame = *renderer.Captured();
    ASSERT_EQ(frame.width, width);
    ASSERT_EQ(frame.height, height);

    const fs::path golden = fs::path(OV_TEST_DATA_DIR) / (name + ".png");
    const char* update = std::getenv("OV_UPDATE_GOLDEN");
    // Only the exact value 1 rewrites the picture. The test then ends as skipped, because nothing
    // was compared.
    if (update && std::string(update) == "1") {
        ASSERT_TRUE(WritePng(frame, golden));
        GTEST_SKIP() << "rewrote " << golden;
    }
    const fs::path actual = fs::temp_directory_path() / (name + "_actual.png");
    const std::optional<Image> expected = ReadPng(golden);
    const bool sameSize = expected && expected->width == frame.width && expected->height == frame.height;
    int largest = 0;
    // Drivers round differently in the last bits; a few edge pixels may flip.
    const double share = sameSize ? differingShare(frame, *expected, 8, largest) : 1.0;
    // Written before the checks, since a failed ASSERT returns at once. In a 320 x 180 picture,
    // 0.002 allows 115 of the 57600 pixels to differ.
    if (share > 0.002) WritePng(frame, actual);
    ASSERT_TRUE(sameSize) << golden << " is missing or of another size; the frame is in " << actual;
    EXPECT_LE(share, 0.002) << "largest channel difference " << largest << "; the frame is in " << actual;
}

TEST(GoldenScene, IslandCornerMatchesTheStoredPicture) { expectMatchesGolden("golden_scene", buildGoldenScene); }

TEST(GoldenScene, InterfaceOverTheSceneMatchesTheStoredPicture) {
    // Uses the same scene with the sample interface on top, at twice the width and height and with
    // a stored picture of its own.
    expectMatchesGolden("golden_interface", [](Scene& scene) {
        buildGoldenScene(scene);
        ov_test::BuildSampleCanvas(scene);
    }, 640, 360);
}

}  // namespace
}  // namespace platform::render
