// Costs of digging: a dig on a default cell against a hand-written loop of its arithmetic and
// a plain pass over the same vertices, one collider rebuild, a dig's collider refit within and
// below the cell's bounds, and building the first island from templates and from saved meshes.
#include "game/ground/ground_deformable2.h"
#include "game/ground/ground_manager.h"
#include "game/ground/tile_meshes.h"
#include "game/startup/game_application.h"
#include "platform/mesh/perlin_noise.h"
#include "platform/physics/mesh_collider.h"
#include "platform/di/container.h"
#include "platform/physics/physics_world.h"

#include <benchmark/benchmark.h>

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>

using namespace Ostrivale::Game;

namespace {

// A project container with the physics world the cells' colliders join.
void bindPhysics(platform::Engine& engine) {
    engine.AddModule<platform::PhysicsWorld>();
    auto project = std::make_unique<platform::di::Container>(nullptr, "Project");
    project->Bind<platform::Engine>().FromInstance(engine);
    platform::BindModule<platform::PhysicsWorld>(*project);
    engine.SetProjectContainer(std::move(project));
}

struct CellRig {
    platform::Engine engine;
    GroundDeformable2* deformer = nullptr;
    platform::MeshCollider* collider = nullptr;
    CellRig() {
        bindPhysics(engine);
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

// A dig's settings, for the deformer and for the hand-written loop beside it.
struct Dig {
    platform::Vector3 cellAt, digAt;
    float radius, strength, fallOff, floor;
    platform::AnimationCurve curve;
};

// The dig's arithmetic written out by hand: it pays what the deformer must, the noise where
// it can move a vertex, the copy into the mesh, normals and bounds, and nothing more.
void handDig(const Dig& dig, std::vector<platform::Vector3>& vs, platform::Mesh& mesh) {
    const platform::Matrix4 toWorld = glm::translate(platform::Matrix4(1.0f), dig.cellAt);
    const platform::Vector3 p = dig.digAt - dig.cellAt;
    const float r = dig.radius, low = dig.floor - dig.cellAt.y, top = p.y + 2.0f, bottom = p.y - r, band = top - bottom;
    for (platform::Vector3& v : vs) {
        const float dx = v.x - p.x, dz = v.z - p.z;
        const float d = std::sqrt(dx * dx + dz * dz);
        if (!(low <= v.y) || !(v.y <= top) || !(bottom <= v.y) || !(d <= r)) continue;
        const float k = std::max(0.0f, r * dig.curve.Evaluate(std::clamp((v.y - bottom) / band, 0.0f, 1.0f)) - d);
        const float push = dig.fallOff * k;
        float f = 1.0f;
        if (push != 0.0f && dig.strength != 0.0f) {
            using platform::PerlinNoise;
            const platform::Vector3 w = platform::Vector3(toWorld * platform::Vector4(v, 1.0f));
            const float n = (PerlinNoise(w.x, w.y) + PerlinNoise(w.x, w.z) + PerlinNoise(w.y, w.z) + PerlinNoise(w.y, w.x) +
                             PerlinNoise(w.z, w.x) + PerlinNoise(w.z, w.y)) / 6.0f * 3.8f;
            f = 1.0f + 1.2f * (-0.5f + std::clamp(n, 0.0f, 1.0f));
        }
        v.y = std::max(v.y - dig.strength * (push * f), low);
    }
    mesh.SetVertices(std::span<const platform::Vector3>(vs));
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
}

// A dig of strength 0 on one cell, over and over: the same arithmetic every time, and none
// of it needs the noise.
const Dig kStill{{0.0f, 0.0f, 0.0f}, {0.1f, 0.0f, 0.1f}, 0.4f, 0.0f, 1.0f, -1.0f,
                 platform::AnimationCurve::Constant(0.0f, 1.0f, 1.0f)};

void BM_DigOneCell(benchmark::State& state) {
    CellRig rig;
    for (auto _ : state) rig.deformer->DeformForDig(kStill.digAt, kStill.curve, kStill.floor);
    state.counters["vertices"] = static_cast<double>(rig.deformer->WorkingVertices().size());
}
BENCHMARK(BM_DigOneCell);

void BM_DigOneCell_HandLoop(benchmark::State& state) {
    auto mesh = BuildGroundTileMesh(TileMeshType::Top, 1.0f);
    std::vector<platform::Vector3> v = mesh->Vertices();
    for (auto _ : state) handDig(kStill, v, *mesh);
}
BENCHMARK(BM_DigOneCell_HandLoop);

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

// One real dig (the shovel's radius, strength and fall-off, the cell template's curve) on a
// fresh cell each time, beside the hand-written loop on fresh copies of the same cell.
constexpr int kFreshCells = 2000;
const Dig kShovel{{3.0f, 0.0f, 5.0f}, {3.1f, 0.0f, 5.1f}, 0.65f, 6.5f, 0.15f, -1.0f,
                  platform::AnimationCurve({{0.0f, 0.35f, 0.0f, 3.0f}, {0.2f, 1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}})};

void BM_DigFreshCell(benchmark::State& state) {
    platform::Engine engine;
    engine.RegisterScene("s", [](platform::Scene&) {});
    engine.StartWithScene("s");
    std::vector<GroundDeformable2*> cells;
    for (int i = 0; i < kFreshCells; ++i) {
        auto& o = engine.ActiveScene()->CreateObject("cell");
        o.GetTransform().SetPosition(kShovel.cellAt);
        o.AddComponent<platform::MeshFilter>().SetSharedMesh(BuildGroundTileMesh(TileMeshType::Top, 1.0f));
        auto& deformer = o.AddComponent<GroundDeformable2>();
        deformer.Initialize();
        deformer.ppRadius = kShovel.radius;
        deformer.ppIntensity = kShovel.strength;
        deformer.ppFalloff = kShovel.fallOff;
        cells.push_back(&deformer);
    }
    std::size_t next = 0;
    for (auto _ : state) cells[next++]->DeformForDig(kShovel.digAt, kShovel.curve, kShovel.floor);
}
BENCHMARK(BM_DigFreshCell)->Iterations(kFreshCells);

void BM_DigFreshCell_HandLoop(benchmark::State& state) {
    std::vector<std::shared_ptr<platform::Mesh>> meshes;
    std::vector<std::vector<platform::Vector3>> vertices;
    for (int i = 0; i < kFreshCells; ++i) {
        meshes.push_back(BuildGroundTileMesh(TileMeshType::Top, 1.0f));
        vertices.push_back(meshes.back()->Vertices());
    }
    std::size_t next = 0;
    for (auto _ : state) {
        handDig(kShovel, vertices[next], *meshes[next]);
        ++next;
    }
}
BENCHMARK(BM_DigFreshCell_HandLoop)->Iterations(kFreshCells);

void BM_ColliderRebuild(benchmark::State& state) {
    CellRig rig;
    for (auto _ : state) rig.collider->Rebuild();
}
BENCHMARK(BM_ColliderRebuild);

// A dig's collider update: the corners within a dig's reach go down and back by turns, inside
// the cell's bounds (one far corner lies lower still), or below them, so that the tree is
// quantised anew and refitted whole.
void BM_ColliderRefitAfterADig(benchmark::State& state) {
    const bool belowTheBounds = state.range(0) != 0;
    CellRig rig;
    platform::Mesh& mesh = *rig.collider->Object().GetComponent<platform::MeshFilter>()->SharedMesh();
    std::vector<platform::Vector3> undug = mesh.Vertices();
    const auto lowest = std::min_element(undug.begin(), undug.end(), [](const auto& a, const auto& b) { return a.y < b.y; });
    std::vector<platform::Vector3> dug = undug;
    for (platform::Vector3& v : dug)
        if (std::hypot(v.x - 0.1f, v.z - 0.1f) <= 0.3f) v.y -= 0.05f;
    const auto far = static_cast<size_t>(lowest - undug.begin());
    dug[far].y -= 1.0f;
    if (!belowTheBounds) undug[far].y -= 1.0f;
    mesh.SetVertices(undug);
    rig.collider->Rebuild();
    const int partialBefore = rig.collider->PartialRefitCount();
    bool down = false;
    for (auto _ : state) {
        down = !down;
        mesh.SetVertices(down ? dug : undug);
        rig.collider->Rebuild();
    }
    state.counters["partial_share"] =
        static_cast<double>(rig.collider->PartialRefitCount() - partialBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ColliderRefitAfterADig)->ArgName("below_the_bounds")->Arg(0)->Arg(1);

std::filesystem::path benchSaveDir() { return std::filesystem::temp_directory_path() / "ov_bench_ground"; }

GameConfig benchConfig() {
    GameConfig config;
    config.dataDir = OV_DATA_DIR;
    config.saveDir = benchSaveDir();
    config.firstScene = "Game";
    return config;
}

void BM_BuildIslandFromTemplates(benchmark::State& state) {
    std::filesystem::remove_all(benchSaveDir());
    for (auto _ : state) {
        GameApplication game(benchConfig());
        if (!game.Load()) state.SkipWithError("data set does not load");
        game.Start();
    }
}
BENCHMARK(BM_BuildIslandFromTemplates)->Unit(benchmark::kMillisecond);

void BM_BuildIslandFromSavedMeshes(benchmark::State& state) {
    std::filesystem::remove_all(benchSaveDir());
    {
        GameApplication game(benchConfig());
        if (!game.Load()) state.SkipWithError("data set does not load");
        game.Start();
        game.Engine().Quit();   // saves every cell's mesh
    }
    for (auto _ : state) {
        GameApplication game(benchConfig());
        game.Load();
        game.Start();
    }
    std::filesystem::remove_all(benchSaveDir());
}
BENCHMARK(BM_BuildIslandFromSavedMeshes)->Unit(benchmark::kMillisecond);

}  // namespace

#include "support/ratio_main.h"
