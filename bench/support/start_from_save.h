#pragma once
// Starting the game from a save, timed as a build starts (in the loading scene, which
// loads the game scene) up to the frame that reports the game scene ready; and the floor
// it is held to: reading and parsing that save alone. Benches pair the two as "<name>"
// and "<name>_Floor" (see ratio_main.h).
#include "game/progress/progress_text.h"
#include "game/signals/project_signals.h"
#include "game/startup/game_application.h"
#include "platform/signals/signal_bus.h"
#include "platform/storage/save_store.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace ov_bench {

// One timed start per iteration from the save in `saveDir`; the frames the last start took
// go to the "frames" counter. Tearing each game down is left out of the time.
inline void TimeStartToSceneReady(benchmark::State& state, const std::filesystem::path& saveDir, float frame,
                                  int maxFrames = 600) {
    using namespace Ostrivale::Game;
    int frames = 0;
    for (auto _ : state) {
        bool ready = false;
        std::vector<platform::Connection> listening;
        GameConfig config;
        config.dataDir = OV_DATA_DIR;
        config.saveDir = saveDir;
        config.hooks.built = [&](platform::di::Container& scene) {
            if (auto* bus = scene.TryResolve<platform::SignalBus>())
                listening.push_back(bus->Subscribe<SignalSceneReady>([&ready] { ready = true; }));
        };
        auto game = std::make_unique<GameApplication>(config);
        if (!game->Load()) state.SkipWithError("data set does not load");
        game->Start();
        for (frames = 0; !ready && frames < maxFrames; ++frames) game->Engine().StepFrame(frame);
        state.PauseTiming();
        if (!ready) state.SkipWithError("the game scene never reported ready");
        listening.clear();
        game.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}

// One read and parse of the progress save in `saveDir` per iteration.
inline void TimeReadAndParseSave(benchmark::State& state, const std::filesystem::path& saveDir) {
    const platform::SaveStore store(saveDir);
    for (auto _ : state) {
        auto text = store.Load("player_progress_v1", "player_progress_v1");
        if (!text) state.SkipWithError("no save");
        benchmark::DoNotOptimize(Ostrivale::Game::StorageData::ReadProgressText(text.Value()).progress);
    }
}

}  // namespace ov_bench
