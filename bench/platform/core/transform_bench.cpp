// World reads of 5,000 objects four levels deep (coins under a container under a root, each
// with a model), as the physics step and the renderer read them every frame: all still, and
// with one in a hundred moved between reads. The floor reads the same values from a plain array.
#include "platform/runtime/engine.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using platform::Quaternion;
using platform::SceneObject;
using platform::Vector3;

constexpr int kObjects = 5000;

// The constructor does all the building, which keeps it outside the timed loops. Both vectors hold
// bare pointers into the engine's scene, so its objects must stay alive while a benchmark runs.
struct Coins {
    platform::Engine engine;
    // Filled in step: models[i] is the child of coins[i].
    std::vector<SceneObject*> coins;
    std::vector<SceneObject*> models;

    Coins() {
        engine.SetProjectContainer(std::make_unique<platform::di::Container>());
        engine.RegisterScene("Bench", [](platform::Scene&) {});
        engine.StartWithScene("Bench");
        SceneObject& root = engine.ActiveScene()->CreateObject("Island");
        root.GetTransform().SetPosition({10.0f, 0.0f, -4.0f});
        SceneObject& container = root.CreateChild("Coins");
        // With the container turned, a model's world position is not a plain sum of offsets: the
        // coin's offset has to be rotated before the root's is added.
        container.GetTransform().SetEulerAngles({0.0f, 30.0f, 0.0f});
        for (int i = 0; i < kObjects; ++i) {
            SceneObject& coin = container.CreateChild("Coin");
            // Rows of 70 along x, one unit apart: coin 4999 lands at x = 29, z = 71, leaving the
            // last row part full.
            coin.GetTransform().SetLocalPosition({float(i % 70), 0.5f, float(i / 70)});
            SceneObject& model = coin.CreateChild("Model");
            model.GetTransform().SetLocalScale(Vector3{0.3f});
            coins.push_back(&coin);
            models.push_back(&model);
        }
    }

    float ReadAll() const {
        float sum = 0.0f;
        for (const SceneObject* m : models) {
            const Vector3 p = m->GetTransform().Position();
            const Quaternion r = m->GetTransform().Rotation();
            // Folding both reads into the returned sum keeps the compiler from dropping them.
            sum += p.x + p.z + r.w;
        }
        return sum;
    }
};

void BM_TransformReads5000(benchmark::State& state) {
    Coins scene;
    for (auto _ : state) benchmark::DoNotOptimize(scene.ReadAll());
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_TransformReads5000);

void BM_TransformReads5000_Floor(benchmark::State& state) {
    Coins scene;
    std::vector<Vector3> positions;
    std::vector<Quaternion> rotations;
    for (const SceneObject* m : scene.models) {
        positions.push_back(m->GetTransform().Position());
        rotations.push_back(m->GetTransform().Rotation());
    }
    for (auto _ : state) {
        float sum = 0.0f;
        // The same sum as ReadAll, so the gap between the two timings is the cost of going through
        // the transforms.
        for (int i = 0; i < kObjects; ++i) sum += positions[i].x + positions[i].z + rotations[i].w;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_TransformReads5000_Floor);

void BM_TransformReads5000OneInAHundredMoved(benchmark::State& state) {
    Coins scene;
    float t = 0.0f;
    for (auto _ : state) {
        t += 0.01f;
        // Moves 50 coins (0, 100, ... 4900) and no model directly: the models' world positions
        // change only through their parents. The growing t gives each pass a new position to set.
        for (int i = 0; i < kObjects; i += 100) scene.coins[i]->GetTransform().SetLocalPosition({float(i % 70), t, 0.0f});
        benchmark::DoNotOptimize(scene.ReadAll());
    }
    // Counts the reads alone, though the 50 moves are timed too, so the time per item carries a
    // share of them.
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_TransformReads5000OneInAHundredMoved);

}  // namespace
