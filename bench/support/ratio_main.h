#pragma once
// A benchmark main that prints, after the usual table, each measured figure against its
// yardstick: a benchmark named "<name>_HandLoop<args>", "<name>_Floor<args>" or
// "<name>_Bullet<args>" (the same work done by Bullet's own code) is the yardstick of
// "<name><args>", and the ratio printed is the CPU time of the one over the other. Run with
// --benchmark_repetitions=N and each ratio is taken repetition by repetition and printed
// as the min and median of the N, beside the min and median of
// every benchmark's CPU time and counters (the machine is shared: a min is the figure
// least disturbed by others' load). Include from exactly one source file of a benchmark
// program, in place of BENCHMARK_MAIN().
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace ov_bench {

class RatioReporter final : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            Figures& f = _figures[run.benchmark_name()];
            f.cpu.push_back(run.GetAdjustedCPUTime());
            f.unit = benchmark::GetTimeUnitString(run.time_unit);
            for (const auto& [counter, value] : run.counters) f.counters[counter].push_back(value);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintFigures() const {
        bool header = false;
        for (const auto& [name, f] : _figures) {
            if (f.cpu.size() < 2) continue;
            if (!header) std::printf("\n%-64s %12s %12s  (of %zu runs)\n", "figure", "min", "median", f.cpu.size());
            header = true;
            print(name + " CPU " + f.unit, f.cpu);
            for (const auto& [counter, values] : f.counters) print(name + " " + counter, values);
        }
    }

    void PrintRatios() const {
        static const char* const kSuffixes[] = {"_HandLoop", "_Floor", "_Bullet"};
        bool header = false;
        for (const auto& [name, yardstick] : _figures)
            for (const char* suffix : kSuffixes) {
                const std::string::size_type at = name.find(suffix);
                if (at == std::string::npos) continue;
                const std::string measured = name.substr(0, at) + name.substr(at + std::char_traits<char>::length(suffix));
                const auto it = _figures.find(measured);
                if (it == _figures.end()) continue;
                // Repetition i of the one over repetition i of the other: both ran close in time.
                std::vector<double> ratios;
                for (size_t i = 0; i < std::min(it->second.cpu.size(), yardstick.cpu.size()); ++i)
                    if (yardstick.cpu[i] > 0.0) ratios.push_back(it->second.cpu[i] / yardstick.cpu[i]);
                if (ratios.empty()) continue;
                if (!header) std::printf("\n%-64s %12s %12s\n", "ratio (measured / yardstick)", ratios.size() > 1 ? "min" : "", ratios.size() > 1 ? "median" : "");
                header = true;
                print(measured + " / " + (suffix + 1), ratios);
            }
    }

private:
    struct Figures {
        std::vector<double> cpu;
        std::string unit;
        std::map<std::string, std::vector<double>> counters;
    };

    static double median(std::vector<double> values) {
        std::sort(values.begin(), values.end());
        const size_t n = values.size();
        return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
    }

    static void print(const std::string& label, const std::vector<double>& values) {
        if (values.size() == 1) {
            std::printf("%-64s %12.4g\n", label.c_str(), values.front());
            return;
        }
        std::printf("%-64s %12.4g %12.4g\n", label.c_str(), *std::min_element(values.begin(), values.end()), median(values));
    }

    std::map<std::string, Figures> _figures;
};

}  // namespace ov_bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ov_bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintFigures();
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
