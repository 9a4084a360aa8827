// How fast the headless game runs on one core: frames of 1/60 s on the largest default
// island, counted as simulated seconds per wall-clock second ("x_real_time"); and how long
// the game takes to start into that island from its save, against reading and parsing the
// save alone.
#include "game/ground/ground_manager.h"
#include "game/progress/island_current_progress.h"
#include "game/island/island_settings.h"
#include "game/startup/game_application.h"
#include "support/start_from_save.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

using namespace Ostrivale::Game;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

std::filesystem::path saveDir() { return std::filesystem::temp_directory_path() / "ov_bench_simulation"; }

std::unique_ptr<GameApplication> startGame() {
    GameConfig config;
    config.dataDir = OV_DATA_DIR;
    config.saveDir = saveDir();
    config.firstScene = "Game";
    auto game = std::make_unique<GameApplication>(config);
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

// The largest island saved on quitting, so that every cell's mesh is in the save.
bool savedLargestIsland() {
    auto game = largestIsland();
    if (!game) return false;
    game->Engine().Quit();
    return true;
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

// From nothing to the frame that reports the game scene ready, with every cell's mesh
// coming from the save. The game starts as a build does, in the loading scene, which loads
// the game scene; a game started straight in the game scene is sent to the loading scene
// first and so builds the game scene twice.
void BM_StartFromSaveOfLargestIsland(benchmark::State& state) {
    if (!savedLargestIsland()) {
        state.SkipWithError("data set does not load");
        return;
    }
    ov_bench::TimeStartToSceneReady(state, saveDir(), kFrame);   // from the loading scene, as a build starts
    std::filesystem::remove_all(saveDir());
}
BENCHMARK(BM_StartFromSaveOfLargestIsland)->Unit(benchmark::kMillisecond);

void BM_StartFromSaveOfLargestIsland_Floor(benchmark::State& state) {
    if (!savedLargestIsland()) {
        state.SkipWithError("data set does not load");
        return;
    }
    ov_bench::TimeReadAndParseSave(state, saveDir());
    std::filesystem::remove_all(saveDir());
}
BENCHMARK(BM_StartFromSaveOfLargestIsland_Floor)->Unit(benchmark::kMillisecond);

}  // namespace

#include "support/ratio_main.h"
