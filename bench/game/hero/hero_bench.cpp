// One frame of the whole game while the hero digs on the largest default island, as a
// share of a 60 Hz frame. The hero is moved on to fresh ground between stretches of
// digging (untimed), so every timed frame is a digging frame.
#include "game/hero/hero_facade.h"
#include "game/hero/hero_manager.h"
#include "game/island/island_data.h"
#include "game/progress/island_current_progress.h"
#include "game/signals/scene_signals.h"
#include "game/startup/game_application.h"

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace Ostrivale::Game;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

int largestIsland(const Data::GameSettings& settings) {
    const auto& islands = settings.islandSettingsCollection;
    int best = 0;
    size_t cells = 0;
    for (int i = 0; i < islands.Amount(); ++i) {
        const size_t n = islands.GetIslandSettings(i).GetIslandMockup().GetIslandData().GroundMarks.size();
        if (n > cells) {
            cells = n;
            best = i;
        }
    }
    return best;
}

void BM_FrameWhileTheHeroDigsOnTheLargestIsland(benchmark::State& state) {
    const auto saveDir = std::filesystem::temp_directory_path() / "ov_bench_hero";
    std::filesystem::remove_all(saveDir);
    GameApplication game({OV_DATA_DIR, saveDir, "Game"});
    if (!game.Load()) {
        state.SkipWithError("data set does not load");
        return;
    }
    game.Start();
    platform::Engine& engine = game.Engine();
    engine.RunFrames(3, kFrame);
    engine.ProjectContainer()->Resolve<StorageData::IslandCurrentProgress>().ResetCurrentIsland(largestIsland(game.Settings()));
    engine.LoadScene("Game");
    engine.RunFrames(3, kFrame);
    auto& scene = *engine.ActiveScene()->Container();
    HeroFacade* hero = scene.Resolve<Wexmoorly::Interfaces::ICurrent<HeroFacade>>().Current();
    if (!hero) {
        state.SkipWithError("no hero");
        return;
    }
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
    engine.Quit();
    std::filesystem::remove_all(saveDir);
}
BENCHMARK(BM_FrameWhileTheHeroDigsOnTheLargestIsland)->Unit(benchmark::kMicrosecond)->Iterations(2400);

}  // namespace

BENCHMARK_MAIN();
