// A frame of the game on the largest default island with all 200 coins out: thrown in
// rings over the island, bouncing and coming to rest on the cells, against the same frame
// with no coin out.
#include "game/coins/coin.h"
#include "game/coins/coin_spawner.h"
#include "game/island/island_data.h"
#include "game/progress/island_current_progress.h"
#include "game/startup/game_application.h"
#include "platform/physics/rigid_body.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace Ostrivale::Game;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kLargestIsland = 2;   // island_03: the most cells of the default islands

std::filesystem::path benchSaveDir() { return std::filesystem::temp_directory_path() / "ov_bench_coins"; }

struct LargestIsland {
    GameApplication game{GameConfig{OV_DATA_DIR, benchSaveDir(), "Game", false, 7, {}}};
    LargestIsland() {
        game.Load();
        game.Start();
        game.Engine().RunFrames(5, kFrame);
        game.Engine().ProjectContainer()->Resolve<StorageData::IslandCurrentProgress>().ResetCurrentIsland(kLargestIsland);
        game.Engine().LoadScene("Game");
        game.Engine().RunFrames(5, kFrame);
    }
    platform::di::Container& scene() { return *game.Engine().ActiveScene()->Container(); }
    // Rings of 20 coins over the island's start cells until every coin is out.
    void throwAllCoins() {
        auto& spawner = scene().Resolve<CoinSpawner>();
        const auto& island = scene().Resolve<IslandData>();
        size_t next = 0;
        while (spawner.IdleCount() > 0 && !island.GroundMarks.empty()) {
            const auto& cell = island.GroundMarks[(next * 37) % island.GroundMarks.size()].Position;
            spawner.SpawnCoinsCircleWithAmount({static_cast<float>(cell.x), 1.5f, static_cast<float>(cell.y)}, 20, 20.0);
            ++next;
            game.Engine().RunFrames(1, kFrame);
        }
    }
};

void BM_FrameWith200CoinsBouncing(benchmark::State& state) {
    std::filesystem::remove_all(benchSaveDir());
    LargestIsland island;
    island.throwAllCoins();
    auto& spawner = island.scene().Resolve<CoinSpawner>();
    for (auto _ : state) island.game.Engine().RunFrames(1, kFrame);
    int out = 0;
    for (Coin* c : spawner.Coins()) out += c->IsRun() ? 1 : 0;
    state.counters["coins_out"] = out;
    int sleeping = 0;
    for (Coin* c : spawner.Coins()) sleeping += c->GetComponent<platform::RigidBody>()->IsSleeping() ? 1 : 0;
    state.counters["sleeping"] = sleeping;
    std::filesystem::remove_all(benchSaveDir());
}
// The first 2 s are the bounces; the rest are coins lying still.
BENCHMARK(BM_FrameWith200CoinsBouncing)->Iterations(120)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameWith200CoinsBouncing)->Iterations(600)->Unit(benchmark::kMillisecond);

// The yardstick: the same frame with every coin idle.
void BM_FrameWith200CoinsBouncing_Floor(benchmark::State& state) {
    std::filesystem::remove_all(benchSaveDir());
    LargestIsland island;
    for (auto _ : state) island.game.Engine().RunFrames(1, kFrame);
    std::filesystem::remove_all(benchSaveDir());
}
BENCHMARK(BM_FrameWith200CoinsBouncing_Floor)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace

#include "support/ratio_main.h"
