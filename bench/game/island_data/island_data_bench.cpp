// What a start and a game-scene load spend on the designer data: loading and checking
// the whole set, reading an island's layout, and the balance built per scene (which
// reads every earlier island's layout again).
#include "game/balance/balance_economy.h"
#include "game/data/game_data_loader.h"
#include "game/settings/asset_names.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Ostrivale::Game;

const Data::GameSettings& shipped() {
    static const auto loaded = Data::LoadGameData(OV_DATA_DIR, AssetNames::MakeDefaultAssetCatalog());
    return *loaded.Settings;
}

void LoadWholeDataSet(benchmark::State& state) {
    const auto catalog = AssetNames::MakeDefaultAssetCatalog();
    for (auto _ : state) benchmark::DoNotOptimize(Data::LoadGameData(OV_DATA_DIR, catalog));
}
BENCHMARK(LoadWholeDataSet)->Unit(benchmark::kMillisecond);

void ReadLargestIsland(benchmark::State& state) {
    const auto& islands = shipped().islandSettingsCollection;
    const IslandMockup& mockup = islands.GetIslandSettings(islands.Amount() - 1).GetIslandMockup();
    for (auto _ : state) benchmark::DoNotOptimize(mockup.GetIslandData());
}
BENCHMARK(ReadLargestIsland)->Unit(benchmark::kMicrosecond);

void BalanceOfLastIsland(benchmark::State& state) {
    const auto& s = shipped();
    const auto& islands = s.islandSettingsCollection;
    const int last = islands.Amount() - 1;
    const IslandSettings& island = islands.GetIslandSettings(last);
    const IslandData data = island.GetIslandMockup().GetIslandData();
    StorageData::IslandProgress progress(last);
    for (auto _ : state) {
        const BalanceGameValue curves(s.BalanceGameValuesSettings, islands, progress);
        const BalanceEconomy economy(s.BalanceEconomySettings, data, progress, s.ChestCollection, island.ArtifactCollection(),
                                     curves, islands);
        benchmark::DoNotOptimize(economy.GetTotalValue());
    }
}
BENCHMARK(BalanceOfLastIsland)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
