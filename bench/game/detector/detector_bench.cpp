// What the detector costs on the largest default island: the listing of the buried
// treasures of the hero's island part (every 0.5 s), the reading of the nearest one (every
// frame), and one whole frame of the game with the hero detecting, as a share of a 60 Hz
// frame. A treasure on every ground cell stands for the worst an island's data could ask.
#include "game/data/game_data_loader.h"
#include "game/detector/treasure_closeness.h"
#include "game/hero/hero_detector_controller.h"
#include "game/progress/inventory_progress.h"
#include "game/settings/asset_names.h"
#include "support/largest_island.h"

#include <benchmark/benchmark.h>

using namespace Ostrivale::Game;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

const Data::GameSettings& shipped() {
    static const auto loaded = Data::LoadGameData(OV_DATA_DIR, AssetNames::MakeDefaultAssetCatalog());
    return *loaded.Settings;
}

const IslandData& largestIslandData() {
    static const IslandData data = shipped().islandSettingsCollection.GetIslandSettings(ov_bench::LargestIslandIndex(shipped())).GetIslandMockup().GetIslandData();
    return data;
}

// The first `count` ground cells as buried treasures (a little off the cell centre, as
// the placement puts them under the surface); 0: every cell.
std::vector<platform::Vector3> treasures(int count) {
    std::vector<platform::Vector3> out;
    for (const auto& m : largestIslandData().GroundMarks) {
        if (count > 0 && static_cast<int>(out.size()) == count) break;
        out.push_back({static_cast<float>(m.Position.x) + 0.3f, -0.8f, static_cast<float>(m.Position.y) + 0.3f});
    }
    return out;
}

void BM_DetectorPartMap(benchmark::State& state) {
    const IslandData& island = largestIslandData();
    for (auto _ : state) benchmark::DoNotOptimize(Detector::MakeAidByCell(island));
    state.counters["aid_marks"] = static_cast<double>(island.AidMarks.size());
}
BENCHMARK(BM_DetectorPartMap)->Unit(benchmark::kMicrosecond);

void BM_DetectorListingPass(benchmark::State& state) {
    const auto aid = Detector::MakeAidByCell(largestIslandData());
    const auto positions = treasures(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(Detector::KeepInIslandPart(positions, aid, 0));
    state.counters["treasures"] = static_cast<double>(positions.size());
}
BENCHMARK(BM_DetectorListingPass)->Arg(8)->Arg(64)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_DetectorReading(benchmark::State& state) {
    const auto positions = treasures(static_cast<int>(state.range(0)));
    platform::Vector3 hero{5.0f, 0.0f, 5.0f};
    for (auto _ : state) {
        hero.x += 1e-4f;
        benchmark::DoNotOptimize(Detector::Closeness(Detector::NearestDistance(hero, positions), 8.0f));
    }
    state.counters["treasures"] = static_cast<double>(positions.size());
}
BENCHMARK(BM_DetectorReading)->Arg(8)->Arg(64)->Arg(0)->Unit(benchmark::kNanosecond);

void BM_FrameWhileTheHeroDetectsOnTheLargestIsland(benchmark::State& state) {
    ov_bench::LargestIslandGame run;
    if (!run.Start(state, "ov_bench_detector", kFrame)) return;
    platform::Engine& engine = run.Engine();
    auto& scene = run.Scene();
    HeroFacade* hero = run.Hero();
    // The longest reach, so that rings fly near any treasure.
    scene.Resolve<StorageData::InventoryProgress>().SetDetectorLevel(shipped().BalanceGameValuesSettings.DetectorMaxLevel);
    scene.Resolve<HeroModeInput>().ForceChangeState(HeroState::Detector);
    for (auto _ : state) engine.StepFrame(kFrame);
    const auto* detector = hero->GetComponent<HeroDetectorController>();
    state.counters["listed_treasures"] = detector ? static_cast<double>(detector->TreasurePositions().size()) : 0.0;
    state.counters["share_of_16.7ms"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrame, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWhileTheHeroDetectsOnTheLargestIsland)->Unit(benchmark::kMicrosecond)->Iterations(1200);

}  // namespace

BENCHMARK_MAIN();
