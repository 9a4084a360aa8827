// One frame of the whole game while the hero digs on the largest default island, as a
// share of a 60 Hz frame and as times real time. The hero is moved on to fresh ground
// between stretches of digging (untimed), so every timed frame is a digging frame.
#include "game/hero/hero_facade.h"
#include "game/island/island_data.h"
#include "game/signals/scene_signals.h"
#include "support/largest_island.h"

#include <benchmark/benchmark.h>

using namespace Ostrivale::Game;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void BM_FrameWhileTheHeroDigsOnTheLargestIsland(benchmark::State& state) {
    ov_bench::LargestIslandGame run;
    if (!run.Start(state, "ov_bench_hero", kFrame)) return;
    platform::Engine& engine = run.Engine();
    auto& scene = run.Scene();
    HeroFacade* hero = run.Hero();
    const auto& cells = scene.Resolve<IslandData>().GroundMarks;
    scene.Resolve<HeroModeInput>().ForceChangeState(HeroState::Digging);
    int digs = 0;
    platform::Connection counting = scene.Resolve<platform::SignalBus>().Subscribe<Signals::SignalTryDigging>([&digs] { ++digs; });
    size_t next = 0;
    int framesHere = 0;
    for (auto _ : state) {
        if (framesHere == 0) {
            state.PauseTiming();
            const Cell c = cells[next].Position;
            next = (next + 7) % cells.size();
            hero->GetTransform().SetPosition({static_cast<float>(c.x), 0.0f, static_cast<float>(c.y)});
            engine.StepFrame(kFrame);   // lands and picks its target outside the timing
            state.ResumeTiming();
        }
        engine.StepFrame(kFrame);
        framesHere = (framesHere + 1) % 120;
    }
    state.counters["digs_per_second"] = static_cast<double>(digs) / (static_cast<double>(state.iterations()) * kFrame);
    state.counters["share_of_16.7ms"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrame, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // The same as simulated seconds per second of one core, the headless game's figure.
    state.counters["x_real_time"] = benchmark::Counter(kFrame, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_FrameWhileTheHeroDigsOnTheLargestIsland)->Unit(benchmark::kMicrosecond)->Iterations(2400);

}  // namespace

#include "support/ratio_main.h"
