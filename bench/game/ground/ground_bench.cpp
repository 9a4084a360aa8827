// Costs of digging: one dig on a default cell against a plain pass over the same vertices,
// one collider rebuild, and building the first island from templates and from saved meshes.
#include "game/ground/ground_deformable2.h"
#include "game/ground/ground_manager.h"
#include "game/ground/tile_meshes.h"
#include "game/startup/game_application.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics_world.h"

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace Ostrivale::Game;

namespace {

struct CellRig {
    platform::Engine engine;
    GroundDeformable2* deformer = nullptr;
    platform::MeshCollider* collider = nullptr;
    CellRig() {
        engine.AddModule<platform::PhysicsWorld>();
        engine.RegisterScene("s", [](platform::Scene&) {});
        engine.StartWithScene("s");
        auto& o = engine.ActiveScene()->CreateObject("cell");
        o.AddComponent<platform::MeshFilter>().SetSharedMesh(BuildGroundTileMesh(TileMeshType::Top, 1.0f));
        collider = &o.AddComponent<platform::MeshCollider>();
        deformer = &o.AddComponent<GroundDeformable2>();
        deformer->Initialize();
        collider->SetMesh(o.GetComponent<platform::MeshFilter>()->SharedMesh());
        deformer->ppRadius = 0.4f;
        deformer->ppIntensity = 0.0f;   // the same arithmetic every iteration, the mesh never runs out of ground
    }
};

void BM_DigOneCell(benchmark::State& state) {
    CellRig rig;
    const auto curve = platform::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    for (auto _ : state) rig.deformer->DeformForDig({0.1f, 0.0f, 0.1f}, curve, -1.0f);
    state.counters["vertices"] = static_cast<double>(rig.deformer->WorkingVertices().size());
}
BENCHMARK(BM_DigOneCell);

// The floor of what a dig can cost: one pass that touches each vertex once.
void BM_PlainPassOverTheSameVertices(benchmark::State& state) {
    auto mesh = BuildGroundTileMesh(TileMeshType::Top, 1.0f);
    std::vector<platform::Vector3> v = mesh->Vertices();
    for (auto _ : state) {
        for (auto& p : v) p.y = std::max(p.y - 0.0f * p.x, -1.0f);
        benchmark::DoNotOptimize(v.data());
    }
}
BENCHMARK(BM_PlainPassOverTheSameVertices);

void BM_ColliderRebuild(benchmark::State& state) {
    CellRig rig;
    for (auto _ : state) rig.collider->Rebuild();
}
BENCHMARK(BM_ColliderRebuild);

std::filesystem::path benchSaveDir() { return std::filesystem::temp_directory_path() / "ov_bench_ground"; }

void BM_BuildIslandFromTemplates(benchmark::State& state) {
    std::filesystem::remove_all(benchSaveDir());
    for (auto _ : state) {
        GameApplication game({OV_DATA_DIR, benchSaveDir(), "Game"});
        if (!game.Load()) state.SkipWithError("data set does not load");
        game.Start();
    }
}
BENCHMARK(BM_BuildIslandFromTemplates)->Unit(benchmark::kMillisecond);

void BM_BuildIslandFromSavedMeshes(benchmark::State& state) {
    std::filesystem::remove_all(benchSaveDir());
    {
        GameApplication game({OV_DATA_DIR, benchSaveDir(), "Game"});
        if (!game.Load()) state.SkipWithError("data set does not load");
        game.Start();
        game.Engine().Quit();   // saves every cell's mesh
    }
    for (auto _ : state) {
        GameApplication game({OV_DATA_DIR, benchSaveDir(), "Game"});
        game.Load();
        game.Start();
    }
    std::filesystem::remove_all(benchSaveDir());
}
BENCHMARK(BM_BuildIslandFromSavedMeshes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
