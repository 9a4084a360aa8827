// Costs of the ground's physics: rebuilding one cell's collider after a dig, and ray casts
// and physics steps over a whole island of cells.
#include "bullet_ground.h"
#include "triangle_cache.h"
#include "platform/mesh/mesh.h"
#include "platform/physics/collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/sensor.h"
#include "platform/di/container.h"
#include "platform/runtime/engine.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>

using namespace platform;

namespace {

// One ground cell: a 1 x 1 tile of `quads` x `quads` squares centred on its origin.
std::shared_ptr<Mesh> cellMesh(int quads) {
    auto mesh = std::make_shared<Mesh>();
    std::vector<Vector3> vertices;
    const int n = quads + 1;
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) vertices.emplace_back(-0.5f + float(x) / quads, 0.0f, -0.5f + float(z) / quads);
    std::vector<std::uint32_t> triangles;
    for (int z = 0; z < quads; ++z)
        for (int x = 0; x < quads; ++x) {
            const auto i = static_cast<std::uint32_t>(z * n + x), up = i + static_cast<std::uint32_t>(n);
            triangles.insert(triangles.end(), {i, up, i + 1, i + 1, up, up + 1});
        }
    mesh->SetIndexFormat(IndexFormat::UInt32);
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    return mesh;
}

// A bowl pressed into the middle of the cell, deeper each call, as digging does.
void dig(Mesh& mesh, float depth) {
    std::vector<Vector3> v = mesh.Vertices();
    for (Vector3& p : v) p.y = -depth * std::max(0.0f, 0.3f - std::sqrt(p.x * p.x + p.z * p.z));
    mesh.SetVertices(v);
}

struct Island {
    Engine engine;
    PhysicsWorld& physics = engine.AddModule<PhysicsWorld>();
    std::vector<MeshCollider*> cells;

    explicit Island(int side, int quads = 20) {
        auto project = std::make_unique<di::Container>(nullptr, "Project");
        project->Bind<Engine>().FromInstance(engine);
        BindModule<PhysicsWorld>(*project);   // the colliders' world
        engine.SetProjectContainer(std::move(project));
        engine.RegisterScene("Island", [](Scene&) {});
        engine.StartWithScene("Island");
        for (int x = 0; x < side; ++x)
            for (int z = 0; z < side; ++z) {
                SceneObject& o = engine.ActiveScene()->CreateObject("cell");
                o.GetTransform().SetPosition(Vector3(float(x), 0.0f, float(z)));
                auto& collider = o.AddComponent<MeshCollider>();
                collider.SetMesh(cellMesh(quads));
                cells.push_back(&collider);
            }
    }
};

void BM_RebuildCellColliderAfterDig(benchmark::State& state) {
    Island island(1, static_cast<int>(state.range(0)));
    MeshCollider& cell = *island.cells.front();
    auto mesh = std::const_pointer_cast<Mesh>(cell.GetMesh());
    float depth = 0.0f;
    for (auto _ : state) {
        state.PauseTiming();
        dig(*mesh, depth += 0.001f);
        state.ResumeTiming();
        benchmark::DoNotOptimize(cell.Rebuild());
    }
    state.counters["vertices"] = static_cast<double>(mesh->VertexCount());
}
BENCHMARK(BM_RebuildCellColliderAfterDig)->Arg(10)->Arg(20)->Arg(40);

void BM_BuildCellColliderAnew(benchmark::State& state) {
    Island island(1, static_cast<int>(state.range(0)));
    MeshCollider& cell = *island.cells.front();
    auto a = cellMesh(static_cast<int>(state.range(0)));
    auto b = cellMesh(static_cast<int>(state.range(0)) + 1);
    bool flip = false;
    for (auto _ : state) cell.SetMesh((flip = !flip) ? a : b);
}
BENCHMARK(BM_BuildCellColliderAnew)->Arg(20);

void BM_RaycastDownOnIsland(benchmark::State& state) {
    Island island(20);   // 400 cells
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(-0.5f, 19.5f);
    std::size_t hits = 0;
    for (auto _ : state) {
        const auto hit = island.physics.Raycast(Vector3(across(random), 5.0f, across(random)), Vector3(0, -1, 0), 10.0f);
        hits += hit ? 1 : 0;
    }
    state.counters["hit rate"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RaycastDownOnIsland);

void BM_RaycastAcrossIsland(benchmark::State& state) {
    Island island(20);
    std::mt19937 random(11);
    std::uniform_real_distribution<float> across(0.0f, 19.0f);
    for (auto _ : state) {
        const Vector3 from(across(random), 0.5f, -1.0f);
        benchmark::DoNotOptimize(island.physics.RaycastAll(from, Vector3(0.2f, -0.05f, 1.0f), 25.0f));
    }
}
BENCHMARK(BM_RaycastAcrossIsland);

// What a walker carries, pulsed once a frame as the hero's are: range sensors for zones of
// three kinds and for coins, each kind on a layer of its own with a few colliders, and three
// rays down onto the ground's cells. Standing (0) or walking (1) across the island.
void BM_CarriedSensorsOverIsland(benchmark::State& state) {
    Island island(20);
    Scene& scene = *island.engine.ActiveScene();
    std::mt19937 random(5);
    std::uniform_real_distribution<float> across(0.0f, 19.0f);
    const auto trigger = [&](int layer, const Vector3& size) {
        SceneObject& o = scene.CreateObject("trigger");
        o.SetLayer(layer);
        o.GetTransform().SetPosition(Vector3(across(random), 0.3f, across(random)));
        auto& box = o.AddComponent<BoxCollider>();
        box.SetSize(size);
        box.SetTrigger(true);
    };
    for (int layer : {12, 13, 14})
        for (int i = 0; i < 4; ++i) trigger(layer, Vector3(2.0f, 1.0f, 2.0f));
    for (int i = 0; i < 30; ++i) trigger(15, Vector3(0.2f));
    for (MeshCollider* cell : island.cells) cell->Object().SetLayer(8);

    SceneObject& walker = scene.CreateObject("walker");
    std::vector<Sensor*> sensors;
    for (int layer : {12, 13, 14, 15}) {
        auto& sensor = walker.CreateChild("zone").AddComponent<RangeSensor>();
        sensor.SetRange(0.6f);
        sensor.SetDetectLayers(LayerBit(layer));
        sensor.SetUpdateMode(SensorUpdateMode::Manual);
        sensors.push_back(&sensor);
    }
    for (float dx : {-0.08f, 0.0f, 0.08f}) {
        SceneObject& o = walker.CreateChild("meter");
        o.GetTransform().SetLocalPosition(Vector3(dx, 0.6f, 0.3f));
        auto& ray = o.AddComponent<RaySensor>();
        ray.SetDirection(Vector3(0.0f, -1.0f, 0.0f), Space::World);
        ray.SetLength(1.8f);
        ray.SetDetectLayers(LayerBit(8));
        ray.SetDetectsTriggers(false);
        ray.SetUpdateMode(SensorUpdateMode::Manual);
        sensors.push_back(&ray);
    }
    const bool walking = state.range(0) != 0;
    float along = 0.0f;
    for (auto _ : state) {
        if (walking) {
            along = along > 18.0f ? 0.0f : along + 0.05f;
            walker.GetTransform().SetPosition(Vector3(0.5f + along, 0.0f, 0.3f + along * 0.9f));
            island.physics.SyncTransforms();
        }
        for (Sensor* sensor : sensors) sensor->Pulse();
    }
}
BENCHMARK(BM_CarriedSensorsOverIsland)->Arg(0)->Arg(1);

void BM_PhysicsStepOverIsland(benchmark::State& state) {
    Island island(20);
    for (auto _ : state) island.physics.Step(0.02f);
}
BENCHMARK(BM_PhysicsStepOverIsland);

// The island as the game holds it (cells under a ground object) and 5,000 small trigger
// colliders three levels down (pooled coins, gems and the like), one in a hundred moved
// before each step, as the headless game steps them.
void BM_PhysicsStep5000Objects(benchmark::State& state) {
    Island island(0);
    Scene& scene = *island.engine.ActiveScene();
    SceneObject& ground = scene.CreateObject("Ground");
    for (int x = 0; x < 22; ++x)
        for (int z = 0; z < 22; ++z) {
            SceneObject& o = ground.CreateChild("cell");
            o.GetTransform().SetLocalPosition(Vector3(float(x), 0.0f, float(z)));
            o.AddComponent<MeshCollider>().SetMesh(cellMesh(20));
        }
    SceneObject& pools = scene.CreateObject("Pools");
    SceneObject& coins = pools.CreateChild("Coins");
    coins.GetTransform().SetPosition(Vector3(0.0f, 3.0f, 0.0f));
    std::vector<SceneObject*> objects;
    for (int i = 0; i < 5000; ++i) {
        SceneObject& o = coins.CreateChild("coin");
        o.GetTransform().SetLocalPosition(Vector3(float(i % 70) * 0.3f, 0.0f, float(i / 70) * 0.3f));
        auto& collider = o.AddComponent<SphereCollider>();
        collider.SetRadius(0.1f);
        collider.SetTrigger(true);
        objects.push_back(&o);
    }
    island.physics.Step(0.02f);
    float lift = 0.0f;
    for (auto _ : state) {
        lift += 0.001f;
        for (std::size_t i = 0; i < objects.size(); i += 100) {
            Vector3 p = objects[i]->GetTransform().LocalPosition();
            p.y = lift;
            objects[i]->GetTransform().SetLocalPosition(p);
        }
        island.physics.Step(0.02f);
    }
}
BENCHMARK(BM_PhysicsStep5000Objects)->Unit(benchmark::kMicrosecond);

// A walker's sweeps over fine ground, each step up, along and back down from resting a skin
// above it, run through a given sweep and counted by their hits.
struct WalkerSteps {
    struct Step {
        btTransform from, to;
        btVector3 facing;
    };
    RandomSource random;
    bullet_ground::Ground ground;
    btCapsuleShape capsule{0.3f, 0.5f};
    std::vector<Step> steps;
    std::unique_ptr<physics_detail::TriangleCache> kept;   // none: nothing kept between sweeps

    explicit WalkerSteps(std::uint64_t seed) : random(seed), ground(random, 4) {}
    // A step from where the walker stands under `above`, moving by what `along` gives; none
    // off the ground.
    template <class Along>
    void step(const btVector3& above, Along along) {
        const btTransform high(btQuaternion::getIdentity(), above), low(btQuaternion::getIdentity(), above - btVector3(0, 4, 0));
        bullet_ground::Nearest down(btVector3(0, -1, 0), nullptr);
        ground.world.convexSweepTest(&capsule, high, low, down, 0.0f);
        if (!down.hit) return;
        btVector3 p = above;
        p.setY(above.y() - 4.0f * down.hit->fraction + 0.02f);
        step(p, along());
    }
    void step(const btVector3& p, const btVector3& along) {
        const btVector3 up = p + btVector3(0, 0.3f, 0);
        add(p, up);
        add(up, up + along);
        add(up + along, up + along - btVector3(0, 0.62f, 0));
    }
    void add(const btVector3& a, const btVector3& b) {
        steps.push_back(Step{btTransform(btQuaternion::getIdentity(), a), btTransform(btQuaternion::getIdentity(), b), (b - a).normalized()});
    }
    template <class Sweep>
    int run(Sweep sweep) {
        int hits = 0;
        for (const Step& s : steps) {
            bullet_ground::Nearest nearest(s.facing, nullptr);
            sweep(s, nearest);
            hits += nearest.hit.has_value();
        }
        return hits;
    }
};

// A walker's fixed steps at places spread over the ground, through the world's culled sweeps;
// the yardstick runs the same sweeps through Bullet's own.
struct WalkerSweeps : WalkerSteps {
    WalkerSweeps() : WalkerSteps(7) {
        for (int i = 0; i < 200; ++i)
            step(btVector3(random.Range(-4.0f, 4.0f), 3.0f, random.Range(-4.0f, 4.0f)),
                 [&] { return btVector3(random.Range(-0.1f, 0.1f), 0.0f, random.Range(-0.1f, 0.1f)); });
    }
};

// A walker's fixed steps along a path over fine ground, crossing the cells' borders, with the
// ground's triangles kept between its sweeps as the world keeps them; the yardstick runs the
// same sweeps through Bullet's own.
struct WalkerPath : WalkerSteps {
    WalkerPath() : WalkerSteps(11) {
        kept = std::make_unique<physics_detail::TriangleCache>(
            [](const btCollisionObject& o) { return std::uint64_t(*static_cast<const int*>(o.getUserPointer())); }, 16);
        for (size_t c = 0; c < ground.cells.size(); ++c) ground.tags[c] = int(c) + 1;
        const btVector3 heading = btVector3(1.0f, 0.0f, 0.37f).normalized() * 0.09f;
        for (btVector3 at(-4.2f, 3.0f, -2.0f); at.x() < 4.2f; at += heading) step(at, [&] { return heading; });
    }
};

// The walker's sweeps through the world's culled sweeps (with what it keeps, if anything), or
// through Bullet's own.
template <class Walker, bool Bullet>
void walkerSweeps(benchmark::State& state) {
    Walker w;
    for (auto _ : state)
        benchmark::DoNotOptimize(w.run([&](const WalkerSteps::Step& s, bullet_ground::Nearest& n) {
            if (Bullet)
                w.ground.world.convexSweepTest(&w.capsule, s.from, s.to, n, 0.0f);
            else
                physics_detail::CulledSweepTest(w.ground.world, w.capsule, s.from, s.to, n, 0.0f, w.kept.get());
        }));
    state.counters["sweeps"] = double(w.steps.size());
}

void BM_WalkerSweepsOverGround(benchmark::State& state) { walkerSweeps<WalkerSweeps, false>(state); }
BENCHMARK(BM_WalkerSweepsOverGround)->Unit(benchmark::kMicrosecond);
void BM_WalkerSweepsOverGround_Bullet(benchmark::State& state) { walkerSweeps<WalkerSweeps, true>(state); }
BENCHMARK(BM_WalkerSweepsOverGround_Bullet)->Unit(benchmark::kMicrosecond);
void BM_WalkerWalksOverGround(benchmark::State& state) { walkerSweeps<WalkerPath, false>(state); }
BENCHMARK(BM_WalkerWalksOverGround)->Unit(benchmark::kMicrosecond);
void BM_WalkerWalksOverGround_Bullet(benchmark::State& state) { walkerSweeps<WalkerPath, true>(state); }
BENCHMARK(BM_WalkerWalksOverGround_Bullet)->Unit(benchmark::kMicrosecond);

}  // namespace

#include "support/ratio_main.h"
