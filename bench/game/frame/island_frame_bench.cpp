// An off-screen frame of the game on its first island at 1280 x 720 through Mesa's software
// GL, against its floor: the same scene triangles, seen by the same camera, drawn once as
// one mesh with the flat unlit shader. Run with SDL_VIDEODRIVER=offscreen where there is no
// display. The floor keeps the rest of the frame (the interface, the passes around the
// scene) as it is, so the ratio shows what drawing the scene costs over its bare triangles.
#include "game/services/camera_controller.h"
#include "game/startup/game_application.h"
#include "platform/camera/camera.h"
#include "platform/mesh/mesh_filter.h"
#include "platform/mesh/mesh_renderer.h"
#include "platform/render/display.h"
#include "platform/render/render_module.h"
#include "platform/shapes/stock_materials.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

using namespace Ostrivale::Game;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 90;   // past the scene's start and its appearance tweens

std::filesystem::path saveDir() { return std::filesystem::temp_directory_path() / "ov_bench_island_frame"; }

struct FirstIsland {
    std::unique_ptr<GameApplication> game;
    platform::render::RenderModule* renderer = nullptr;

    FirstIsland() {
        std::filesystem::remove_all(saveDir());
        GameConfig config;
        config.dataDir = OV_DATA_DIR;
        config.saveDir = saveDir();
        config.firstScene = "Game";
        config.seed = 1;
        game = std::make_unique<GameApplication>(std::move(config));
        if (!game->Load()) return;
        auto display = platform::render::Display::Open({.title = "bench", .width = 1280, .height = 720, .offscreen = true});
        if (!display) return;
        platform::Engine& engine = game->Engine();
        renderer = &engine.AddModule<platform::render::RenderModule>(engine, std::move(display));
        renderer->SetCameraSource([&engine]() -> platform::Camera* {
            platform::Scene* scene = engine.ActiveScene();
            platform::di::Container* container = scene ? scene->Container() : nullptr;
            const auto* getter = container ? container->TryResolve<Other::ICurrentCameraGetter>() : nullptr;
            return getter ? getter->Current() : nullptr;
        });
        game->Start();
        frames(kWarmUpFrames);
    }
    ~FirstIsland() {
        game.reset();
        std::filesystem::remove_all(saveDir());
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            game->Engine().StepFrame(kFrame);
            renderer->WaitForFrame();
        }
    }

    // Every drawn mesh of the scene, its triangles put into world space and gathered into one.
    std::shared_ptr<platform::Mesh> sceneTriangles() const {
        std::vector<platform::Vector3> vertices;
        std::vector<std::uint32_t> triangles;
        for (platform::MeshRenderer* renderer : game->Engine().ActiveScene()->FindObjectsOfType<platform::MeshRenderer>()) {
            if (!renderer->Enabled() || !renderer->Object().ActiveInHierarchy()) continue;
            const auto* filter = renderer->Object().GetComponent<platform::MeshFilter>();
            if (!filter || !filter->SharedMesh()) continue;
            const platform::Mesh& mesh = *filter->SharedMesh();
            const auto base = static_cast<std::uint32_t>(vertices.size());
            const platform::Transform& t = renderer->GetTransform();
            for (const platform::Vector3& v : mesh.Vertices()) vertices.push_back(t.TransformPoint(v));
            for (const platform::SubMesh& sub : mesh.SubMeshes())
                if (sub.topology == platform::MeshTopology::Triangles)
                    for (std::uint32_t i : sub.indices) triangles.push_back(base + i);
        }
        auto merged = std::make_shared<platform::Mesh>();
        merged->SetName("FloorTriangles");
        merged->SetVertices(vertices);
        merged->SetTriangles(triangles);
        return merged;
    }
};

void BM_FirstIslandFrame(benchmark::State& state) {
    FirstIsland island;
    if (!island.renderer) return state.SkipWithError("no data set or no off-screen GL 3.3 context");
    for (auto _ : state) island.frames(1);
    state.counters["drawn"] = island.renderer->Stats().objectsDrawn;
    state.counters["triangles"] = static_cast<double>(island.sceneTriangles()->SubMeshes()[0].indices.size() / 3);
}
// Software GL draws on threads of its own: the CPU time is the whole process's.
BENCHMARK(BM_FirstIslandFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The floor: the game's renderers switched off, its interface and the rest of the frame as
// they were, and the scene's triangles drawn once, flat.
void BM_FirstIslandFrame_Floor(benchmark::State& state) {
    FirstIsland island;
    if (!island.renderer) return state.SkipWithError("no data set or no off-screen GL 3.3 context");
    std::shared_ptr<platform::Mesh> triangles = island.sceneTriangles();
    platform::Scene& scene = *island.game->Engine().ActiveScene();
    for (platform::MeshRenderer* renderer : scene.FindObjectsOfType<platform::MeshRenderer>()) renderer->SetEnabled(false);
    platform::SceneObject& floor = scene.CreateObject("FloorTriangles");
    floor.AddComponent<platform::MeshFilter>(triangles);
    floor.AddComponent<platform::MeshRenderer>(platform::shapes::MakeUnlitMaterial("Flat", platform::Color{0.5f, 0.6f, 0.4f, 1.0f}));
    island.frames(2);   // its upload
    for (auto _ : state) island.frames(1);
    state.counters["drawn"] = island.renderer->Stats().objectsDrawn;
    state.counters["triangles"] = static_cast<double>(triangles->SubMeshes()[0].indices.size() / 3);
}
BENCHMARK(BM_FirstIslandFrame_Floor)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace

#include "support/ratio_main.h"
