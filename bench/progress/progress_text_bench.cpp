// Saving and loading the progress of a fully dug island: 600 ground cells, each with
// a mesh image of 20-40 KB saved as a JSON array of byte values (about 65 MB of
// text). The nlohmann-json runs over the same text are the yardstick.
#include "game/ground/mesh_binary_serializer.h"
#include "game/progress/progress_text.h"
#include "platform/mesh/mesh.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/save_store.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

using namespace Ostrivale::Game::StorageData;

constexpr int islandSide = 25;  // 25 x 24 = 600 ground cells

std::unique_ptr<PlayerProgress> makeDugIsland() {
    std::mt19937 random(20261226);
    std::uniform_int_distribution<int> imageSize(20 * 1024, 40 * 1024);
    std::uniform_int_distribution<int> byte(0, 255);
    auto progress = std::make_unique<PlayerProgress>();
    IslandProgress& island = progress->IslandCurrentProgress().IslandProgress();
    for (int x = 0; x < islandSide; ++x) {
        for (int y = 0; y < islandSide - 1; ++y) {
            std::vector<uint8_t> image(static_cast<size_t>(imageSize(random)));
            for (uint8_t& b : image) b = static_cast<uint8_t>(byte(random));
            island.GroundMeshStoredData().StorageMesh({x, y}, std::move(image));
        }
    }
    for (int part = 0; part < 6; ++part) island.GetIslandPartProgress(part).Spend(part * 250.5);
    island.GemProgress().AddGems(2, 40);
    progress->CurrencyProgressCont().General().SetValue(12345.678);
    return progress;
}

const PlayerProgress& dugIsland() {
    static const std::unique_ptr<PlayerProgress> progress = makeDugIsland();
    return *progress;
}

const std::string& dugIslandText() {
    static const std::string text(WriteProgressText(dugIsland()).View());
    return text;
}

void BM_SaveText(benchmark::State& state) {
    size_t bytes = 0;
    for (auto _ : state) {
        ProgressText text = WriteProgressText(dugIsland());
        bytes = text.Size();
        benchmark::DoNotOptimize(text.View().data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes) * state.iterations());
    state.counters["text_MB"] = static_cast<double>(bytes) / 1e6;
}

void BM_LoadText(benchmark::State& state) {
    const std::string& text = dugIslandText();
    for (auto _ : state) {
        ProgressTextReadResult result = ReadProgressText(text);
        if (!result) state.SkipWithError(result.error.c_str());
        benchmark::DoNotOptimize(result.progress.get());
    }
    state.SetBytesProcessed(static_cast<int64_t>(text.size()) * state.iterations());
}

void BM_NlohmannDump(benchmark::State& state) {
    const nlohmann::json json = nlohmann::json::parse(dugIslandText());
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = json.dump();
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes) * state.iterations());
}

void BM_NlohmannParse(benchmark::State& state) {
    const std::string& text = dugIslandText();
    for (auto _ : state) {
        nlohmann::json json = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(&json);
    }
    state.SetBytesProcessed(static_cast<int64_t>(text.size()) * state.iterations());
}

// A save store in a fresh directory for the benchmarks that go through it.
class BenchStore {
public:
    BenchStore() : _directory(makeDirectory()), _store(_directory) {}
    ~BenchStore() {
        std::error_code ignored;
        if (!_directory.empty()) std::filesystem::remove_all(_directory, ignored);
    }
    bool Ok() const { return !_directory.empty(); }
    platform::SaveStore& Store() { return _store; }

private:
    static std::filesystem::path makeDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ov-bench-XXXXXX").string();
        return ::mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
    }

    std::filesystem::path _directory;
    platform::SaveStore _store;
};

constexpr std::string_view progressFile = "player_progress_v1";

// The whole save as the game makes it: the text, then the save store's atomic write.
void BM_SaveTextToStore(benchmark::State& state) {
    BenchStore bench;
    if (!bench.Ok()) return state.SkipWithError("no temporary directory");
    size_t bytes = 0;
    for (auto _ : state) {
        const ProgressText text = WriteProgressText(dugIsland());
        bytes = text.Size();
        if (!bench.Store().Save(progressFile, progressFile, text.View())) state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes) * state.iterations());
}

// The save store's read, then (when `readText`) the text: the whole load as the game makes it.
void loadFromStore(benchmark::State& state, bool readText) {
    BenchStore bench;
    if (!bench.Ok() || !bench.Store().Save(progressFile, progressFile, dugIslandText())) {
        return state.SkipWithError("no save to load");
    }
    for (auto _ : state) {
        auto text = bench.Store().Load(progressFile, progressFile);
        if (!text) return state.SkipWithError("load failed");
        if (readText) {
            ProgressTextReadResult result = ReadProgressText(text.Value());
            benchmark::DoNotOptimize(result.progress.get());
        }
        benchmark::DoNotOptimize(text.Value().data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(dugIslandText().size()) * state.iterations());
}

void BM_LoadTextFromStore(benchmark::State& state) { loadFromStore(state, true); }

// The parts of the two above. The store's save of the text alone: the check that it is
// text, the look at the old file for other keys, the atomic write with its syncs.
void BM_StoreSave(benchmark::State& state) {
    BenchStore bench;
    if (!bench.Ok()) return state.SkipWithError("no temporary directory");
    const std::string& text = dugIslandText();
    for (auto _ : state) {
        if (!bench.Store().Save(progressFile, progressFile, text)) state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(text.size()) * state.iterations());
}

// The floor of any save: the same bytes written atomically, nothing else.
void BM_AtomicWriteOnly(benchmark::State& state) {
    BenchStore bench;
    if (!bench.Ok()) return state.SkipWithError("no temporary directory");
    const std::string& text = dugIslandText();
    const std::filesystem::path target = bench.Store().Directory() / "raw";
    for (auto _ : state) {
        if (!platform::WriteFileAtomically(target, text)) state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(text.size()) * state.iterations());
}

// The store's load of the text alone.
void BM_StoreLoad(benchmark::State& state) { loadFromStore(state, false); }

// The ground's share of a save and of a load: each cell's mesh turned into its image
// (the handlers of the save signal) and back (the scene build after a load). A cell's
// mesh is a 25 x 25 grid with normals and UVs, an image of about 34 KB.
std::unique_ptr<platform::Mesh> makeCellMesh() {
    constexpr int side = 25;
    std::vector<platform::Vector3> vertices, normals;
    std::vector<platform::Vector2> uvs;
    for (int z = 0; z < side; ++z) {
        for (int x = 0; x < side; ++x) {
            vertices.emplace_back(x * 0.04f, 0.01f * static_cast<float>((x * 7 + z * 3) % 11), z * 0.04f);
            normals.emplace_back(0.0f, 1.0f, 0.0f);
            uvs.emplace_back(x / float(side - 1), z / float(side - 1));
        }
    }
    std::vector<uint32_t> triangles;
    for (int z = 0; z + 1 < side; ++z) {
        for (int x = 0; x + 1 < side; ++x) {
            const auto at = static_cast<uint32_t>(z * side + x);
            triangles.insert(triangles.end(), {at, at + side, at + 1, at + 1, at + side, at + side + 1});
        }
    }
    auto mesh = std::make_unique<platform::Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUVs(0, std::span<const platform::Vector2>(uvs));
    mesh->SetTriangles(triangles);
    return mesh;
}

constexpr int cellCount = islandSide * (islandSide - 1);

void BM_MeshImagesWrite(benchmark::State& state) {
    const std::unique_ptr<platform::Mesh> mesh = makeCellMesh();
    size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (int cell = 0; cell < cellCount; ++cell) {
            const std::vector<uint8_t> image = Ostrivale::Game::MeshBinarySerializer::Serialize(*mesh);
            bytes += image.size();
            benchmark::DoNotOptimize(image.data());
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes) * state.iterations());
    state.counters["image_KB"] = static_cast<double>(bytes) / cellCount / 1e3;
}

void BM_MeshImagesRead(benchmark::State& state) {
    const std::vector<uint8_t> image = Ostrivale::Game::MeshBinarySerializer::Serialize(*makeCellMesh());
    for (auto _ : state) {
        for (int cell = 0; cell < cellCount; ++cell) {
            Ostrivale::Game::MeshRead read = Ostrivale::Game::MeshBinarySerializer::Deserialize(image);
            if (!read.result.Ok()) return state.SkipWithError(read.result.error.c_str());
            benchmark::DoNotOptimize(read.mesh.get());
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(image.size()) * cellCount * state.iterations());
}

// Wall-clock times: the save writes on several threads.
BENCHMARK(BM_SaveText)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_LoadText)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_NlohmannDump)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_NlohmannParse)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_SaveTextToStore)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_LoadTextFromStore)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_StoreSave)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_AtomicWriteOnly)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_StoreLoad)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_MeshImagesWrite)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_MeshImagesRead)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
