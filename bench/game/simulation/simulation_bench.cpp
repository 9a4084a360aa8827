// How fast the headless game runs on one core: frames of 1/60 s on the largest default
// island, counted as simulated seconds per wall-clock second ("x_real_time").
#include "game/ground/ground_manager.h"
#include "game/progress/island_current_progress.h"
#include "game/island/island_settings.h"
#include "game/startup/game_application.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

using namespace Ostrivale::Game;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

std::filesystem::path saveDir() { return std::filesystem::temp_directory_path() / "ov_bench_simulation"; }

std::unique_ptr<GameApplication> startGame() {
    auto game = std::make_unique<GameApplication>(GameConfig{OV_DATA_DIR, saveDir(), "Game"});
    if (!game->Load()) return nullptr;
    game->Start();
    return game;
}

// The game on its last (largest) island, past its first frames.
std::unique_ptr<GameApplication> largestIsland() {
    std::filesystem::remove_all(saveDir());
    {
        auto game = startGame();
        if (!game) return nullptr;
        game->Engine().RunFrames(5, kFrame);
        auto& project = *game->Engine().ProjectContainer();
        const int islands = project.Resolve<IslandSettingsCollection>().Amount();
        project.Resolve<StorageData::IslandCurrentProgress>().ResetCurrentIsland(islands - 1);
        game->Engine().Quit();
    }
    auto game = startGame();
    if (game) game->Engine().RunFrames(60, kFrame);
    return game;
}

void BM_HeadlessGameIdleOnLargestIsland(benchmark::State& state) {
    auto game = largestIsland();
    if (!game) {
        state.SkipWithError("data set does not load");
        return;
    }
    for (auto _ : state) game->Engine().StepFrame(kFrame);
    state.counters["x_real_time"] = benchmark::Counter(kFrame, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["cells"] =
        static_cast<double>(game->Engine().ActiveScene()->Container()->Resolve<GroundManager>().Grounds().size());
    game.reset();
    std::filesystem::remove_all(saveDir());
}
BENCHMARK(BM_HeadlessGameIdleOnLargestIsland)->Unit(benchmark::kMicrosecond);

}  // namespace

#include "support/ratio_main.h"
