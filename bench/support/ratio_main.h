#pragma once
// A benchmark main that prints, after the usual table, each measured figure against its
// yardstick: a benchmark named "<name>_HandLoop<args>" or "<name>_Floor<args>" is the
// yardstick of "<name><args>", and the ratio printed is the CPU time of the one over the
// other. Include from exactly one source file of a benchmark program, in place of
// BENCHMARK_MAIN().
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace ov_bench {

class RatioReporter final : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                _times[run.benchmark_name()] = run.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios() const {
        static const char* const kSuffixes[] = {"_HandLoop", "_Floor"};
        bool header = false;
        for (const auto& [name, yardstickTime] : _times)
            for (const char* suffix : kSuffixes) {
                const std::string::size_type at = name.find(suffix);
                if (at == std::string::npos) continue;
                const std::string measured = name.substr(0, at) + name.substr(at + std::char_traits<char>::length(suffix));
                const auto it = _times.find(measured);
                if (it == _times.end() || yardstickTime <= 0.0) continue;
                if (!header) std::printf("\n%-56s %10s\n", "ratio (measured / yardstick)", "");
                header = true;
                std::printf("%-56s %10.2f\n", (measured + " / " + (suffix + 1)).c_str(), it->second / yardstickTime);
            }
    }

private:
    std::map<std::string, double> _times;
};

}  // namespace ov_bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ov_bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
