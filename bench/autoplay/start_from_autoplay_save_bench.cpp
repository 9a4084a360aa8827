// How long the game takes to start from a save that real play made: the autoplay plays a
// new game with seed 1 up to the largest default island and on it for a while (digging,
// selling, buying), quits, and that save is started from, up to the frame that reports
// the game scene ready, against reading and parsing the same save alone. The play runs
// once per bench run, before anything is timed.
#include "autoplay/player.h"
#include "game/startup/game_application.h"
#include "support/largest_island.h"
#include "support/start_from_save.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kPlayOnLargestSeconds = 120.0f;   // game time played on the largest island before quitting

std::filesystem::path saveDir() { return std::filesystem::temp_directory_path() / "ov_bench_autoplay_start"; }

// The save the autoplay made, removed when the bench program ends.
struct PlayedSave {
    bool made = false;
    ~PlayedSave() { std::filesystem::remove_all(saveDir()); }
};

// Plays into saveDir() once; false (with the reason printed) when the play did not get there.
bool playedSave() {
    static const PlayedSave played{[] {
        std::filesystem::remove_all(saveDir());
        Ostrivale::Game::GameConfig config;
        config.dataDir = OV_DATA_DIR;
        config.saveDir = saveDir();
        config.seed = 1;
        auto game = std::make_unique<Ostrivale::Game::GameApplication>(config);
        if (!game->Load()) {
            std::fprintf(stderr, "the data set does not load\n");
            return false;
        }
        game->Start();
        autoplay::PlayerOptions options;
        options.quitOnIsland = ov_bench::LargestIslandIndex(game->Settings());
        options.quitAfterSeconds = kPlayOnLargestSeconds;
        options.memorySampleSeconds = 0.0f;
        autoplay::Player player(game->Engine(), options);
        while (!player.Done() && player.GameSeconds() < 7200.0f) {
            player.BeforeFrame(kFrame);
            game->Engine().StepFrame(kFrame);
        }
        const bool done = player.Done() && !player.Failed();
        std::fprintf(stderr, "the autoplay played %.0f s of game time to make the save%s%s\n", player.GameSeconds(),
                     done ? "" : ": ", done ? "" : (player.Failed() ? player.Failure().c_str() : "cut off"));
        game->Engine().Quit();   // saves
        return done;
    }()};
    return played.made;
}

void BM_StartFromAutoplaySave(benchmark::State& state) {
    if (!playedSave()) {
        state.SkipWithError("the autoplay did not make the save");
        return;
    }
    ov_bench::TimeStartToSceneReady(state, saveDir(), kFrame);
    state.counters["save_MB"] = static_cast<double>(std::filesystem::file_size(saveDir() / "player_progress_v1")) / 1e6;
}
BENCHMARK(BM_StartFromAutoplaySave)->Unit(benchmark::kMillisecond);

void BM_StartFromAutoplaySave_Floor(benchmark::State& state) {
    if (!playedSave()) {
        state.SkipWithError("the autoplay did not make the save");
        return;
    }
    ov_bench::TimeReadAndParseSave(state, saveDir());
}
BENCHMARK(BM_StartFromAutoplaySave_Floor)->Unit(benchmark::kMillisecond);

}  // namespace

#include "support/ratio_main.h"
