// Main-thread time of one frame of a deformed object, updated at once or in the background.
#include "bench_scene.h"

#include "game/deform/deformer_component_manager.h"
#include "game/deform/deformers.h"

#include "platform/mesh/mesh_filter.h"
#include "platform/runtime/threads.h"

#include <benchmark/benchmark.h>

namespace Ostrivale::Game::Deform::bench {
namespace {

std::shared_ptr<platform::Mesh> SheetMesh(int count) {
    const MeshData data = SheetWorkingSet(count);
    auto mesh = std::make_shared<platform::Mesh>();
    mesh->SetVertices(data.vertices);
    std::vector<std::uint32_t> triangles;
    for (std::uint32_t i = 0; i + 2 < data.vertices.size(); i += 3) triangles.insert(triangles.end(), {i, i + 1, i + 2});
    mesh->SetIndexFormat(platform::IndexFormat::UInt32);
    mesh->SetTriangles(triangles);
    return mesh;
}

void RunFrames(benchmark::State& state, UpdateMode mode) {
    platform::WorkerPool pool;
    BenchScene scene;
    scene.engine.ProjectContainer()->Bind<platform::WorkerPool>().FromInstance(pool);
    platform::SceneObject& object = *scene.object;
    object.SetActive(false);
    object.AddComponent<platform::MeshFilter>(SheetMesh(static_cast<int>(state.range(0))));
    auto& manager = object.AddComponent<DeformerComponentManager>();
    manager.updateMode = mode;
    object.AddComponent<TwistDeformer>().angle = 30.0f;
    object.AddComponent<NoiseDeformer>().speed = {0.2f, 0.0f, 0.0f};
    object.AddComponent<RippleDeformer>().speed = 1.0f;
    object.SetActive(true);
    scene.engine.StepFrame(1.0f / 60.0f);
    for (auto _ : state) {
        scene.engine.StepFrame(1.0f / 60.0f);
        // As at a real frame rate, the background pass is done by the next frame, so every
        // timed frame shows one result and starts the next pass.
        state.PauseTiming();
        pool.WaitIdle();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    pool.WaitIdle();
}

void BM_FrameInstant(benchmark::State& state) { RunFrames(state, UpdateMode::UpdateInstant); }
void BM_FrameAsync(benchmark::State& state) { RunFrames(state, UpdateMode::UpdateAsync); }

BENCHMARK(BM_FrameInstant)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameAsync)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Ostrivale::Game::Deform::bench
