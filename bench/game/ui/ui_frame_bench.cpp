// One frame of the running game with the full HUD and the upgrade shop open: the whole
// headless frame, and the interface's own share of it (the draw list the renderer walks).
#include "game/signals/project_signals.h"
#include "game/startup/game_application.h"
#include "game/ui/window_manager.h"
#include "platform/signals/signal_bus.h"
#include "platform/ui/ui_module.h"

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace Ostrivale::Game;

namespace {

std::filesystem::path benchSaveDir() {
    const auto dir = std::filesystem::temp_directory_path() / "ov_bench_ui";
    std::filesystem::remove_all(dir);
    return dir;
}

GameConfig benchConfig() {
    GameConfig config;
    config.dataDir = OV_DATA_DIR;
    config.saveDir = benchSaveDir();
    return config;
}

// The first island's game scene standing, with `window` asked for (Unknown: none).
struct RunningGame {
    GameApplication game{benchConfig()};
    explicit RunningGame(UI::WindowId window) {
        game.Load();
        game.Start();
        game.Engine().RunFrames(10, 1.0f / 60.0f);
        if (window != UI::WindowId::Unknown)
            game.Engine().ActiveScene()->Container()->Resolve<platform::SignalBus>().Fire(UI::SignalRequestToShowWindow(window));
        game.Engine().RunFrames(30, 1.0f / 60.0f);   // the blackout has faded in
    }
};

void BM_GameFrame(benchmark::State& state) {
    RunningGame running(static_cast<UI::WindowId>(state.range(0)));
    for (auto _ : state) running.game.Engine().StepFrame(1.0f / 60.0f);
}
// 0: the HUD alone; 100: the HUD with the upgrade shop open.
BENCHMARK(BM_GameFrame)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_InterfaceDrawList(benchmark::State& state) {
    RunningGame running(static_cast<UI::WindowId>(state.range(0)));
    auto& ui = *running.game.Engine().Module<platform::ui::UiModule>();
    for (auto _ : state) benchmark::DoNotOptimize(ui.DrawList());
    state.counters["items"] = static_cast<double>(ui.DrawList().size());
}
BENCHMARK(BM_InterfaceDrawList)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
