// The gem manager's two loops at island scale: the spawner's pass over 500 gem boxes and
// the per-frame pass over 100 buried gems beside a digging hero.
#define OV_GEM_WORLD_ONLY
#include "../../../tests/game/world/gems/gem_scene.h"

#include <benchmark/benchmark.h>

namespace Ostrivale::Game::Testing {
namespace {

// 500 boxes on a 25 x 20 lattice two cells apart; the hero stands beside one of them.
void SpawnerTickOver500Boxes(benchmark::State& state) {
    GemWorld world;
    for (int x = 0; x < 25; ++x)
        for (int y = 0; y < 20; ++y) world.boxes.cells.push_back({2 * x, 2 * y});
    world.start();
    world.spawnHero({10.5f, 0, 10.0f}, HeroState::Nothing);
    world.manager().RunSpawnerTick();
    for (auto _ : state) world.manager().RunSpawnerTick();
    state.counters["spawned"] = world.manager().GetSpawnedGemsAmount();
}
BENCHMARK(SpawnerTickOver500Boxes);

// Six reached boxes under GemRush hold 108 gems in untouched ground; the digging hero
// queues those within a unit and the budget tests two a frame.
void GemsFrameWith100ListedGems(benchmark::State& state) {
    GemWorld world;
    for (int x = 0; x < 6; ++x) world.boxes.cells.push_back({x, 0});
    world.start();
    world.spawnHero({0, 0, 0}, HeroState::Nothing);
    world.launch(BoosterTag::GemRush);
    for (int x = 0; x < 6; ++x) {
        world.moveHero({static_cast<float>(x), 0, 0});
        world.manager().RunSpawnerTick();
        world.groundSlab({static_cast<float>(x), 0, 0}, 0.0f);
        world.boxes.cells.erase(world.boxes.cells.begin());   // reached: its gems stay
    }
    world.moveHero({2.5f, 0, 0});
    world.setHeroState(HeroState::Digging);
    world.engine.StepFrame(GemWorld::Frame);
    for (auto _ : state) world.manager().RunGemsFrame(GemWorld::Frame);
    state.counters["listed"] = world.manager().GetSpawnedGemsAmount();
}
BENCHMARK(GemsFrameWith100ListedGems);

}  // namespace
}  // namespace Ostrivale::Game::Testing

BENCHMARK_MAIN();
