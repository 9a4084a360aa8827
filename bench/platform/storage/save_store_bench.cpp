// Opening a save file of many small keys: 80,000 entries of a dozen bytes each (about
// 1 MB). Loading one key indexes the whole file; saving one reads and rewrites it all.
#include "platform/storage/save_store.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Owns a temporary directory with one save file, "many". Both benchmarks declare it ahead of the
// store, so the directory is removed only after the store is gone.
class ManyKeys {
public:
    explicit ManyKeys(int keys) {
        std::string pattern = (std::filesystem::temp_directory_path() / "ov-store-bench-XXXXXX").string();
        // mkdtemp fills in the X's in place, so it needs a writable string, and pattern then holds
        // the real path.
        _directory = ::mkdtemp(pattern.data()) ? pattern : std::string();
        std::string file = "OVSAVE 1\n";
        for (int i = 0; i < keys; ++i) {
            const std::string key = "entry" + std::to_string(i);
            // Key length and value length, then key and value run together: entry 0 gives "6 4",
            // then "entry01234".
            file += std::to_string(key.size()) + " 4\n" + key + "1234\n";
        }
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a store reads it.
        std::ofstream(_directory / "many", std::ios::binary) << file;
    }
    ~ManyKeys() {
        std::error_code ignored;
        std::filesystem::remove_all(_directory, ignored);
    }
    const std::filesystem::path& Directory() const { return _directory; }

private:
    std::filesystem::path _directory;
};

void BM_LoadOneKeyOfManyKeys(benchmark::State& state) {
    const ManyKeys files(static_cast<int>(state.range(0)));
    const platform::SaveStore store(files.Directory());
    for (auto _ : state) {
        auto value = store.Load("many", "entry0");
        if (!value) state.SkipWithError(value.Error().message.c_str());
        benchmark::DoNotOptimize(value);
    }
}
// 80 times the keys: a time that grows by much more than that means the cost is worse than linear.
BENCHMARK(BM_LoadOneKeyOfManyKeys)->Arg(1000)->Arg(80000)->Unit(benchmark::kMillisecond);

void BM_SaveOneKeyOfManyKeys(benchmark::State& state) {
    const ManyKeys files(static_cast<int>(state.range(0)));
    platform::SaveStore store(files.Directory());
    for (auto _ : state) {
        // As long as the "1234" it replaces, so the entry keeps its size from pass to pass.
        auto saved = store.Save("many", "entry0", "4321");
        if (!saved) state.SkipWithError(saved.Error().message.c_str());
    }
}
BENCHMARK(BM_SaveOneKeyOfManyKeys)->Arg(1000)->Arg(80000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
