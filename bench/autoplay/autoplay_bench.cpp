// How fast the autoplay plays on one core: the first default island from a new game with
// seed 1, headless at 1/60 s frames, as game seconds per wall-clock second
// ("x_real_time"); and its frames' mean cost.
#include "autoplay/player.h"
#include "game/startup/game_application.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void BM_AutoplayFirstIsland(benchmark::State& state) {
    const auto saves = std::filesystem::temp_directory_path() / "ov_bench_autoplay";
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(saves);
        Ostrivale::Game::GameConfig config;
        config.dataDir = OV_DATA_DIR;
        config.saveDir = saves;
        config.seed = 1;
        auto game = std::make_unique<Ostrivale::Game::GameApplication>(config);
        if (!game->Load()) {
            state.SkipWithError("data set does not load");
            return;
        }
        game->Start();
        autoplay::PlayerOptions options;
        options.quitOnIsland = 1;      // as soon as the second island stands
        options.quitAfterSeconds = 0.0f;
        options.memorySampleSeconds = 0.0f;
        autoplay::Player player(game->Engine(), options);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        long frames = 0;
        while (!player.Done() && player.GameSeconds() < 1200.0f) {
            player.BeforeFrame(kFrame);
            game->Engine().StepFrame(kFrame);
            ++frames;
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        if (player.Failed() || player.Islands().empty()) state.SkipWithError("the autoplay did not finish the first island");
        state.counters["game_s"] = player.GameSeconds();
        state.counters["x_real_time"] = player.GameSeconds() / wall;
        state.counters["us_per_frame"] = wall * 1e6 / static_cast<double>(frames);
        game->Engine().Quit();
        game.reset();
        std::filesystem::remove_all(saves);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AutoplayFirstIsland)->Unit(benchmark::kSecond)->Iterations(1)->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
