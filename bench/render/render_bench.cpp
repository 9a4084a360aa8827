// Off-screen frame time of a scene the size of an island: 400 ground cells of 20 x 20
// quads in the layered ground material, the water grid around them, trees and a hero, at
// 1280 x 720 through Mesa's software GL (a trend to watch, not a budget). Run with
// SDL_VIDEODRIVER=offscreen where there is no display.
#include "platform/camera/camera.h"
#include "platform/mesh/mesh_filter.h"
#include "platform/mesh/mesh_renderer.h"
#include "platform/render/display.h"
#include "platform/render/render_module.h"
#include "platform/runtime/engine.h"
#include "platform/shapes/stand_in_models.h"
#include "platform/shapes/stock_materials.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using namespace platform;

// Builds a fixed scene once through the engine's scene registration, then times whole engine steps
// on it, each followed by a wait for the renderer. Both benchmarks start from the same helper
// struct, which opens the display, adds the renderer, starts the scene and runs one frame before
// timing begins. The second also changes one ground mesh before every step, so the gap between the
// two results shows what a single changed cell costs.
constexpr int CellsPerSide = 20;
constexpr int QuadsPerCell = 20;

// Vertices run from -0.5 to 0.5 around the cell's centre, so cells placed one unit apart meet edge
// to edge. Each cell gets a mesh of its own, which lets one be changed without touching the
// others.
std::shared_ptr<Mesh> groundCell(int cx, int cz) {
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> triangles;
    const int n = QuadsPerCell + 1;
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
            const float fx = static_cast<float>(x) / QuadsPerCell - 0.5f, fz = static_cast<float>(z) / QuadsPerCell - 0.5f;
            // Height is sampled at cell index plus local offset, so neighbours agree along their
            // seam: cell 3 at fx 0.5 and cell 4 at fx -0.5 both use 3.5.
            const float relief = 0.03f * std::sin((cx + fx) * 1.7f) * std::cos((cz + fz) * 1.3f);
            vertices.push_back({fx, relief, fz});
        }
    for (int z = 0; z < QuadsPerCell; ++z)
        for (int x = 0; x < QuadsPerCell; ++x) {
            const auto i = static_cast<std::uint32_t>(z * n + x);
            // Rows are n = 21 vertices apart, so quad 0 gives 0, 21, 22 and 0, 22, 1. Both
            // triangles wind the same way, and the cross product of their edges points to +y.
            triangles.insert(triangles.end(), {i, i + n, i + n + 1, i, i + n + 1, i + 1});
        }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    mesh->RecalculateNormals();
    mesh->MarkDynamic();
    return mesh;
}

SceneObject& place(Scene& scene, std::shared_ptr<Mesh> mesh, MaterialPtr material, Vector3 at, float scale = 1.0f) {
    // The name is read here, before the mesh pointer is moved into the filter below.
    SceneObject& o = scene.CreateObject(mesh->Name());
    o.GetTransform().SetPosition(at);
    o.GetTransform().SetLocalScale(Vector3(scale));
    o.AddComponent<MeshFilter>(std::move(mesh));
    o.AddComponent<MeshRenderer>(std::move(material));
    return o;
}

void buildIsland(Scene& scene) {
    SceneObject& cameraObject = scene.CreateObject("Camera");
    cameraObject.GetTransform().SetPosition({10.0f, 9.0f, -2.0f});
    cameraObject.GetTransform().LookAt({10.0f, 0.0f, 8.0f});
    cameraObject.AddComponent<Camera>();
    const MaterialPtr groundA = shapes::MakeStockMaterial("GroundMeadow01");
    const MaterialPtr groundB = shapes::MakeStockMaterial("GroundMeadow02");
    for (int z = 0; z < CellsPerSide; ++z)
        for (int x = 0; x < CellsPerSide; ++x)
            place(scene, groundCell(x, z), (x + z) % 2 ? groundA : groundB, {static_cast<float>(x), 0.0f, static_cast<float>(z)});
    const auto water = std::make_shared<Mesh>(shapes::WaterTileMesh());
    const MaterialPtr waterMaterial = shapes::MakeStockMaterial("Water");
    for (int z = -1; z <= 4; ++z)
        for (int x = -1; x <= 3; ++x) place(scene, water, waterMaterial, {x * 10.0f, -1.7f, z * 10.0f}, 10.0f);
    const MaterialPtr model = shapes::MakeStockMaterial("Model");
    const auto tree = std::make_shared<Mesh>(shapes::TreeMesh(shapes::TreeKind::Round));
    // Integer division makes two rows: trees 0 to 19 stand at z 1, trees 20 to 29 at z 19.
    for (int i = 0; i < 30; ++i) place(scene, tree, model, {static_cast<float>(i % 20), 0.0f, static_cast<float>(i / 20 * 18 + 1)});
    place(scene, std::make_shared<Mesh>(shapes::HeroMesh()), model, {10.0f, 0.0f, 6.0f});
}

struct IslandRun {
    Engine engine;
    render::RenderModule* renderer = nullptr;

    IslandRun() {
        auto display = render::Display::Open({.title = "bench", .width = 1280, .height = 720, .offscreen = true});
        // Leaves the renderer null and no scene started; callers must test it before stepping.
        if (!display) return;
        renderer = &engine.AddModule<render::RenderModule>(engine, std::move(display));
        engine.RegisterScene("Island", buildIsland);
        engine.StartWithScene("Island");
        engine.StepFrame(1.0f / 60.0f);   // first uploads
    }
};

void BM_IslandFrame(benchmark::State& state) {
    IslandRun run;
    if (!run.renderer) return state.SkipWithError("no off-screen GL 3.3 context");
    for (auto _ : state) {
        run.engine.StepFrame(1.0f / 60.0f);
        run.renderer->WaitForFrame();
    }
    state.counters["drawn"] = run.renderer->Stats().objectsDrawn;
}
BENCHMARK(BM_IslandFrame)->Unit(benchmark::kMillisecond);

// The same with one cell dug every frame: its mesh is uploaded again, the rest are not.
void BM_IslandFrameWhileDigging(benchmark::State& state) {
    IslandRun run;
    if (!run.renderer) return state.SkipWithError("no off-screen GL 3.3 context");
    // Ground is placed before water, trees and hero, so in creation order the first 400 filters
    // are ground and 200 is the cell at x 0, z 10.
    auto cells = run.engine.ActiveScene()->FindObjectsOfType<MeshFilter>();
    float depth = 0.0f;
    for (auto _ : state) {
        Mesh& dug = *cells[200]->SharedMesh();
        std::vector<Vector3> v = dug.Vertices();
        depth -= 0.001f;
        // Vertex 220 is 10 * 21 + 10, the centre of the cell. Depth keeps falling by 0.001, so the
        // mesh differs on every iteration.
        v[220].y = depth;
        dug.SetVertices(std::move(v));
        run.engine.StepFrame(1.0f / 60.0f);
        run.renderer->WaitForFrame();
    }
    state.counters["uploads"] = static_cast<double>(run.renderer->Stats().meshUploads);
}
BENCHMARK(BM_IslandFrameWhileDigging)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
